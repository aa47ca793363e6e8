// The chart page of a run as a user sees it: pages made by the program, with the run's
// record and without, loaded offline in headless Chromium at 1280 and 400 px and printed;
// checks the words the page must and must not say, that no number is spelled out in
// hundreds of digits, no script error and no axe-core violation. The screenshots and
// printouts stay in ARTEFAKTY.
// Usage: node graf_stranka.mjs NUMERIKA ARTEFAKTY NPM_FOLDER (holding node_modules)
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { createRequire } from "node:module";
import { pripady_kurzu } from "./graf_stranka_kurzu.mjs";

const [program, artefakty, npm] = process.argv.slice(2).map((a) => path.resolve(a));
const require = createRequire(path.join(npm, "package.json"));
const puppeteer = require("puppeteer-core");
const axe = path.join(npm, "node_modules/axe-core/axe.min.js");
const prohlizec = ["/usr/bin/chromium", "/usr/bin/chromium-browser"].find((p) => fs.existsSync(p));
fs.mkdirSync(artefakty, { recursive: true });

// A record of another run, for a page whose step file it does not describe.
const zaznam_integralu = { metoda: "simpson", druh: "integrace", volba: 8, funkce: "x*exp(-x)", jmeno: "f(x)=", vlastni: true,
                           a: 0, b: 2, panelu: 100, vysledek: 0.5939941501310175, vysledek_text: "0.593994", stav: "v_poradku",
                           odhad_chyby: 1.2e-9 };

const pripady = [
  { nazev: "vlastni_integral", volby: ["--funkce", "x*exp(-x)"], vstup: "8\n0 2\n", zaznam: undefined,
    musi: ["f(x) = x*exp(-x)", "Simpsonova metoda", "0.593994 (jak ho vypsal program)", "<0; 2>", "Presna hodnota",
           "0.5939941502902", "Skutecna chyba", "100 dilku"],
    nesmi: ["Funkce neni znama", "Stranka nema zaznam", "od 0 do 2"] },
  { nazev: "vlastni_koren", volby: ["--funkce", "x^2-2", "--presnost", "1e-6"], vstup: "9\n0 2\n", zaznam: undefined,
    musi: ["f(x) = x^2-2", "puleni intervalu", "x = 1.41421 (jak ho vypsal program)", "|f(x)| <= 1e-06",
           "hranice zastaveni |f(x)| = 1e-06", "Skutecny koren v intervalu", "1.41421356237"],
    nesmi: ["Funkce neni znama", "stranka z radku neurci", "predpokladana", "|f(x)| <= 0.5", "Stranka nema zaznam"] },
  { nazev: "bez_zaznamu", volby: ["--funkce", "x*exp(-x)"], vstup: "8\n0 2\n", zaznam: null,
    musi: ["Stranka nema zaznam behu programu", "Funkce neni znama"], nesmi: ["jak ho vypsal program"] },
  { nazev: "cizi_zaznam", volby: ["--funkce", "x*exp(-x)"], vstup: "8\n0 2\n", zaznam: { ...zaznam_integralu, kroku: 99 },
    musi: ["Stranka nema zaznam behu programu"], nesmi: ["x*exp(-x)", "jak ho vypsal program"] },
  { nazev: "integral_100_dilku", volby: [], vstup: "1\n0 3.14159265358979\n", zaznam: undefined,
    musi: ["na intervalu <0; 3.14159>: 100 dilku sirky 0.0314159", "Presna hodnota"], nesmi: ["od 0 do"] },
  { nazev: "puleni_1e300", volby: [], vstup: "4\n-1e300 1e300\n", zaznam: undefined,
    musi: ["<-1e+300; 1e+300>"], nesmi: [] },
];
pripady.push(...pripady_kurzu);
const sirky = [1280, 400];

// The page of one run, made in a fresh folder; the record replaced by the case's own
// (null: a page without one, as an older step file gets; undefined: the page as the
// program wrote it, with the run's record).
function stranka(p) {
  const slozka = fs.mkdtempSync(path.join(os.tmpdir(), "numerika-stranka-"));
  execFileSync(program, p.volby, { cwd: slozka, input: p.vstup + "7\n0\n", stdio: ["pipe", "ignore", "ignore"], timeout: 60000 });
  const soubor = path.join(slozka, "graf.html");
  let html = fs.readFileSync(soubor, "utf8");
  if (p.zaznam !== undefined) {
    const kroku = (fs.readFileSync(path.join(slozka, "pomoc.txt"), "utf8").match(/\[/g) || []).length;
    const z = p.zaznam && { kroku, ...p.zaznam };
    html = html.replace(/id="zaznam">[^<]*</, 'id="zaznam">' + JSON.stringify(z).replace(/</g, "\\u003c") + "<");
    fs.writeFileSync(soubor, html);
  }
  return { slozka, soubor };
}

const chyby = [];
const prohl = await puppeteer.launch({ executablePath: prohlizec, headless: true, protocolTimeout: 60000,
                                       args: ["--no-sandbox", "--disable-gpu", "--proxy-server=127.0.0.1:9", "--allow-file-access-from-files"] });
try {
  for (const p of pripady) {
    const { slozka, soubor } = stranka(p);
    for (const sirka of sirky) {
      const str = await prohl.newPage();
      str.setDefaultTimeout(30000);
      const konzole = [];
      str.on("console", (m) => { if (m.type() === "error") konzole.push(m.text()); });
      str.on("pageerror", (e) => konzole.push(String(e.stack || e)));
      await str.setRequestInterception(true);
      str.on("request", (r) => (r.url().startsWith("file:") ? r.continue() : r.abort()));
      await str.setViewport({ width: sirka, height: 900 });
      await str.goto("file://" + soubor, { waitUntil: "load" });
      const kde = `${p.nazev} (${sirka} px)`;
      const text = await str.evaluate(() => { document.getElementById("tabulka").open = true; return document.body.innerText; });
      for (const t of p.musi) if (!text.includes(t)) chyby.push(`${kde}: '${t}' missing`);
      for (const t of p.nesmi) if (text.includes(t)) chyby.push(`${kde}: '${t}' shown`);
      if (p.over) await p.over(str, kde, chyby);
      const dlouhe = text.match(/\d{26,}/);
      if (dlouhe) chyby.push(`${kde}: a number of ${dlouhe[0].length} digits`);
      // The tooltip of the first point, as the keyboard opens it.
      await str.evaluate(() => { const g = document.querySelector("svg.graf"); if (g) g.focus(); });
      const popis = await str.$eval("#popis", (e) => e.textContent);
      const dlouhy_popis = popis.match(/\d{26,}/);
      if (dlouhy_popis) chyby.push(`${kde}: the tooltip holds a number of ${dlouhy_popis[0].length} digits`);
      await str.screenshot({ path: path.join(artefakty, `stranka_${p.nazev}_${sirka}.png`), fullPage: true });
      await str.addScriptTag({ path: axe });
      const poruseni = await str.evaluate(() => window.axe.run(document, { resultTypes: ["violations"] })
        .then((v) => v.violations.map((x) => x.id + ": " + x.help + " (" + x.nodes.slice(0, 2).map((n) => n.target.join(" ")).join(", ") + ")")));
      for (const v of poruseni) chyby.push(`${kde}: axe ${v}`);
      for (const k of konzole) chyby.push(`${kde}: script error ${k}`);
      if (sirka === sirky[0]) {
        await str.emulateMediaType("print");
        await str.screenshot({ path: path.join(artefakty, `stranka_${p.nazev}_tisk.png`), fullPage: true });
        await str.pdf({ path: path.join(artefakty, `stranka_${p.nazev}.pdf`), format: "A4", printBackground: false });
      }
      await str.close();
    }
    fs.rmSync(slozka, { recursive: true, force: true });
    console.log((chyby.some((c) => c.startsWith(p.nazev + " ")) ? "FAIL " : "ok   ") + p.nazev);
  }
} finally {
  await prohl.close();
}
for (const c of chyby) console.log("  " + c);
process.exit(chyby.length ? 1 : 0);
