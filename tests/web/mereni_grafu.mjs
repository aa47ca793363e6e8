// For graf_v_prohlizeci.sh: loads the measuring page of every data set and width in
// one headless Chromium, as the test's list says, and leaves beside each what the page
// measured (vysledek_SIRKA.html), its console's errors (konzole_SIRKA.txt) and a
// screenshot. Each load waits for the page's own result, never for a clock, within a
// time limit; a load that hangs is tried again once in a new browser, and then its
// data set is named in zaseknuto_SIRKA.txt. Nothing is fetched from off the disk.
// Usage: node mereni_grafu.mjs NPM_DIR CHROMIUM LIST ARTIFACT_DIR
//   LIST: one line per load: FOLDER WIDTH NAME [axe]
import fs from "node:fs";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";

const [slozkaNpm, prohlizec, seznam, artefakty] = process.argv.slice(2);
const puppeteer = createRequire(path.resolve(slozkaNpm, "package.json"))("puppeteer-core");
// One load takes about a second alone and under a minute on a machine busy with two
// loops beside it.
const LIMIT_MS = 120000;

class Zaseknuti extends Error {}

function sLimitem(slib, co) {
  let casovac;
  const limit = new Promise((_, odmitni) => {
    casovac = setTimeout(() => odmitni(new Zaseknuti(`${co}: no end within ${LIMIT_MS / 1000} s`)), LIMIT_MS);
  });
  return Promise.race([slib, limit]).finally(() => clearTimeout(casovac));
}

let browser = null;
let profil = null;
async function spust() {
  profil = fs.mkdtempSync(path.join(os.tmpdir(), "numerika-graf-"));
  browser = await sLimitem(puppeteer.launch({
    executablePath: prohlizec,
    headless: true,
    userDataDir: profil,
    protocolTimeout: LIMIT_MS,
    args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--hide-scrollbars",
           "--allow-file-access-from-files", "--disable-background-networking", "--disable-component-update",
           "--disable-sync"],
  }), "starting Chromium");
}
async function zavri() {
  if (!browser) return;
  const proces = browser.process();
  await Promise.race([browser.close(), new Promise((r) => setTimeout(r, 10000))]).catch(() => {});
  if (proces && proces.exitCode === null) proces.kill("SIGKILL");
  browser = null;
  fs.rmSync(profil, { recursive: true, force: true });
}

// One load: the page's result and the console's errors, or Zaseknuti.
async function nacti(slozka, sirka, axe) {
  const page = await sLimitem(browser.newPage(), "opening a tab");
  const konzole = [];
  try {
    page.on("pageerror", (e) => konzole.push("Uncaught " + e.message));
    page.on("console", (m) => {
      if (m.type() === "error" || m.type() === "warn") konzole.push("CONSOLE " + m.type() + ": " + m.text());
    });
    await page.setRequestInterception(true);
    page.on("request", (r) => {
      const adresa = r.url();
      if (/^(file|data|blob|about):/.test(adresa)) return r.continue();
      konzole.push("CONSOLE request off the disk: " + adresa);
      return r.abort();
    });
    await page.setViewport({ width: sirka, height: 1150 });
    const adresa = pathToFileURL(path.join(slozka, "mereni.html")).href + `?sirka=${sirka}${axe ? "&axe=1" : ""}`;
    await sLimitem((async () => {
      await page.goto(adresa, { timeout: 0 });
      await page.waitForFunction(() => document.getElementById("vysledek").textContent !== "nezmereno",
                                 { polling: "mutation", timeout: 0 });
    })(), "the measurement");
    const vysledek = await page.$eval("#vysledek", (e) => e.outerHTML);
    await sLimitem(page.screenshot({ path: path.join(artefakty, `${path.basename(slozka)}_${sirka}.png`) }),
                   "the screenshot");
    return { vysledek, konzole };
  } finally {
    await Promise.race([page.close(), new Promise((r) => setTimeout(r, 5000))]).catch(() => {});
  }
}

fs.mkdirSync(artefakty, { recursive: true });
const nacteni = fs.readFileSync(seznam, "utf8").split("\n").filter(Boolean).map((r) => r.split(" "));
const zacatek = Date.now();
let nejdelsi = { ms: 0, co: "" };
await spust();
try {
  for (const [slozka, sirkaText, nazev, axe] of nacteni) {
    const sirka = Number(sirkaText);
    let vysledek = null;
    for (let pokus = 1; pokus <= 2 && !vysledek; ++pokus) {
      try {
        const od = Date.now();
        vysledek = await nacti(slozka, sirka, axe === "axe");
        if (Date.now() - od > nejdelsi.ms) nejdelsi = { ms: Date.now() - od, co: `${nazev} at ${sirka} px` };
      } catch (e) {
        if (!(e instanceof Zaseknuti || e.name === "TimeoutError")) throw e;
        console.log(`${nazev} (${sirka} px) hung, try ${pokus}: ${e.message}`);
        await zavri();
        await spust();
      }
    }
    if (!vysledek) {
      fs.writeFileSync(path.join(slozka, `zaseknuto_${sirka}.txt`), `${nazev}\n`);
      continue;
    }
    fs.writeFileSync(path.join(slozka, `vysledek_${sirka}.html`), vysledek.vysledek);
    fs.writeFileSync(path.join(slozka, `konzole_${sirka}.txt`), vysledek.konzole.map((r) => r + "\n").join(""));
  }
} finally {
  await zavri();
}
console.log(`${nacteni.length} pages measured in ${Math.round((Date.now() - zacatek) / 1000)} s, ` +
            `the longest ${nejdelsi.co} in ${(nejdelsi.ms / 1000).toFixed(1)} s`);
