// How long the browser page takes to come back to the menu after an integration of
// many panels typed into it: the page opened afresh for each run, the field "Pocet
// dilku" set and applied, choice 1 and its bounds typed, and the time taken from the
// Enter of the bounds to the menu shown again in the transcript. Beside it, when the
// worker's messages came (the program's output, the chart, the program waiting for
// the next line) and when the chart frame had loaded, all from the same Enter.
// Prints each run and min/median/max.
// Usage: node bench/web_panelu.mjs WEB_DIR NPM_DIR [CHROMIUM] [RUNS] [PANELS]
//   (WEB_DIR: build-web/web; NPM_DIR: a folder with puppeteer-core installed, e.g. the
//   build folder's npm/ after ctest has run web_puppeteer or graf_axe_core)
import { createRequire } from "node:module";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";

const [slozkaStranky, slozkaNpm, prohlizec = "/usr/bin/chromium", behu = "5", panelu = "100000"] = process.argv.slice(2);
const puppeteer = createRequire(path.resolve(slozkaNpm, "package.json"))("puppeteer-core");
const KONEC_MENU = "0-konec programu:\n\n\n";
const adresa = pathToFileURL(path.resolve(slozkaStranky, "index.html")).href;

const profil = fs.mkdtempSync(path.join(os.tmpdir(), "numerika-bench-"));
const browser = await puppeteer.launch({
  executablePath: prohlizec, headless: true, userDataDir: profil,
  args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync"],
});

async function jedenBeh() {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 900 });
  // Every worker's messages, with the time each reached the page.
  await page.evaluateOnNewDocument(() => {
    window.zpravy = [];
    const Puvodni = window.Worker;
    window.Worker = function (...a) {
      const w = new Puvodni(...a);
      w.addEventListener("message", (u) => window.zpravy.push({ co: u.data && u.data.co, t: performance.now() }));
      return w;
    };
    window.Worker.prototype = Puvodni.prototype;
  });
  await page.goto(adresa);
  const menu = (n) => page.waitForFunction((k, n) => document.getElementById("prepis").textContent.split(k).length - 1 >= n,
                                           { polling: "mutation", timeout: 300000 }, KONEC_MENU, n);
  await menu(1);
  await page.$eval("#panelu", (e, n) => { e.value = n; }, panelu);
  await page.$eval("#pouzit-volby", (b) => b.click());
  await menu(2);
  await page.focus("#radek");
  await page.keyboard.type("1");
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => document.getElementById("prepis").textContent.endsWith("vloz dolni mez a : "),
                             { polling: "mutation" });
  await page.keyboard.type("0 3.14159265358979");
  await page.evaluate(() => {
    document.getElementById("radek").form.addEventListener("submit", () => { window.t0 = performance.now(); window.zpravy = []; },
                                                         { capture: true, once: true });
    document.getElementById("graf").addEventListener("load", () => { window.tGraf = performance.now(); });
  });
  await page.keyboard.press("Enter");
  await menu(3);
  const tMenu = await page.evaluate(() => performance.now());
  // The chart frame and the worker's last word come after the menu or about with it.
  await page.waitForFunction(() => window.tGraf && window.zpravy.some((z) => z.co === "ceka"), { timeout: 300000 });
  const v = await page.evaluate((tMenu) => {
    const od = (t) => Math.round(t - window.t0);
    const prvni = (co) => { const z = window.zpravy.find((z) => z.co === co); return z ? od(z.t) : -1; };
    return { menu: od(tMenu), vystup: prvni("zapis"), graf: prvni("graf"), ceka: prvni("ceka"), ramec: od(window.tGraf),
             vysledek: document.getElementById("prepis").textContent.includes("integral je") };
  }, tMenu);
  await page.close();
  return v;
}

const vysledky = [];
try {
  for (let i = 0; i < Number(behu); i++) {
    const v = await jedenBeh();
    if (!v.vysledek) throw new Error("no result in the transcript");
    console.log(`run ${i + 1}: menu ${v.menu} ms; worker: output ${v.vystup}, chart ${v.graf}, waits ${v.ceka}; chart frame loaded ${v.ramec} ms`);
    vysledky.push(v);
  }
} finally {
  await browser.close();
  fs.rmSync(profil, { recursive: true, force: true });
}
const souhrn = (klic) => {
  const t = vysledky.map((v) => v[klic]).sort((a, b) => a - b);
  return `min ${t[0]}  median ${t[(t.length - 1) >> 1]}  max ${t[t.length - 1]} ms`;
};
console.log(`${panelu} panels, ${vysledky.length} runs`);
console.log(`  back at the menu:          ${souhrn("menu")}`);
console.log(`  worker's output came:      ${souhrn("vystup")}`);
console.log(`  worker's chart came:       ${souhrn("graf")}`);
console.log(`  worker waits for a line:   ${souhrn("ceka")}`);
console.log(`  chart frame loaded:        ${souhrn("ramec")}`);
