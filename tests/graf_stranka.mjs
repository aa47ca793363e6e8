// The chart page of a run as a user sees it: pages made by the program, with the run's
// record and without, loaded offline in headless Chromium at 1280 and 400 px and printed;
// checks the words the page must and must not say, that no number is spelled out in
// hundreds of digits, the magnified panels (three nodes and a parabola each, drawn over f, following
// the keyboard), the table's and the CSV's columns and first rows, that the printout's
// first page holds the summary and the chart, no script error and no axe-core violation.
// The screenshots and printouts (PDF, and its pages as PNG where pdftoppm is) stay in
// ARTEFAKTY.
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
           "0.5939941502902", "Skutecna chyba", "100 dilku", "v ucebnici n = 2N = 200", "Zvetseny pohled: dilky 1 az 3 z 100",
           "Vazeny soucet S (soucet posledniho sloupce) = 178.198245; integral je priblizne h/3 * S = 0.5939941501"],
    // f(0) = 0 and f > 0 after it: no area below the axis, at any width.
    nesmi: ["Funkce neni znama", "Stranka nema zaznam", "od 0 do 2", "plocha pod osou x"],
    lupa: 3, tabulka: ["i;x_i;f(x_i);vaha w_i;w_i * f(x_i)", "0;0;0;1;0", "1;0.01;0.009900498337;4;0.03960199335", "2;0.02;0.01960397347;2;0.03920794693"],
    csv: ["i;x_i;f(x_i);vaha w_i;w_i * f(x_i)", "0;0;0;1;0", "1;0,01;0,009900498337;4;0,03960199335"], radku: 201,
    tisk: ["0.593994 (jak ho vypsal program)", "Funkce f(x) = x*exp(-x), jeji hodnoty"] },
  { nazev: "vlastni_koren", volby: ["--funkce", "x^2-2", "--presnost", "1e-6"], vstup: "9\n0 2\n", zaznam: undefined,
    musi: ["f(x) = x^2-2", "puleni intervalu", "x = 1.41421 (jak ho vypsal program)", "|f(x)| <= 1e-06",
           "hranice zastaveni |f(x)| = 1e-06", "Skutecny koren v intervalu", "1.41421356237"],
    nesmi: ["Funkce neni znama", "stranka z radku neurci", "predpokladana", "|f(x)| <= 0.5", "Stranka nema zaznam"],
    tabulka: ["krok;a_k;b_k;x_k;f(a_k);f(b_k);f(x_k);ponechana polovina", "1;0;2;1;-2;+2;-1;prava", "2;1;2;1.5;-1;+2;+0.25;leva"],
    csv: ["krok;a_k;b_k;x_k;f(a_k);f(b_k);f(x_k);ponechana polovina", "1;0;2;1;-2;+2;-1;prava", "2;1;2;1,5;-1;+2;+0,25;leva"], radku: 22,
    tisk: ["x = 1.41421 (jak ho vypsal program)", "Funkce f(x) = x^2-2 na pocatecnim intervalu"] },
  { nazev: "bez_zaznamu", volby: ["--funkce", "x*exp(-x)"], vstup: "8\n0 2\n", zaznam: null,
    musi: ["Stranka nema zaznam behu programu", "Funkce neni znama", "tabulku uzlu x_i s vahami 1 4 2 4 ... 4 1 a vazeny soucet sestavit nelze"],
    nesmi: ["jak ho vypsal program", "Zvetseny pohled"], lupa: 0,
    tabulka: ["dilek;zacatek dilku;konec dilku;f(zacatek dilku)", "1;0.000000;0.020000;0.000000"] },
  { nazev: "cizi_zaznam", volby: ["--funkce", "x*exp(-x)"], vstup: "8\n0 2\n", zaznam: { ...zaznam_integralu, kroku: 99 },
    musi: ["Stranka nema zaznam behu programu"], nesmi: ["x*exp(-x)", "jak ho vypsal program"] },
  // Without a record the page cannot know the run's method: the warning names the Simpson value it computed.
  { nazev: "daleko_bez_zaznamu", volby: [], vstup: "1\n0 628.3185307179586\n", zaznam: null,
    musi: ["Stranka nema zaznam behu programu",
           "Pozor: Simpsonova hodnota 2.5726e-08, jak ji ze souboru kroku spocetla stranka, je daleko od presne hodnoty -628.31853"],
    nesmi: ["jak ho vypsal program", "Simpsonova metoda dala"] },
  { nazev: "integral_100_dilku", volby: [], vstup: "1\n0 3.14159265358979\n", zaznam: undefined,
    musi: ["na intervalu <0; 3.14159>: 100 dilku sirky 0.0314159", "Presna hodnota", "dilku N", "n = 2N", "lichobezniku n"],
    nesmi: ["od 0 do"], lupa: 3, radku: 201 },
  // f a dense band in the magnified view too; every axis shortened by a power of ten alone.
  { nazev: "siroky_interval", volby: ["--panelu", "4"], vstup: "1\n1e12 2e12\n", zaznam: undefined,
    musi: ["Cisla u os jsou zkracena", "u osy \"x / 10\u00b9\u00b2\" znamena x = "], nesmi: ["10\u00b9\u2075"], lupa: 3 },
  // Two wide panels: each parabola rises above f's top, and f ends at 1, where it is 0.
  { nazev: "kruh_2_dilky", volby: ["--funkce", "sqrt(1-x^2)", "--panelu", "2"], vstup: "8\n-1 1\n", zaznam: undefined,
    musi: ["2 dilky sirky 1", "Zvetseny pohled: dilky 1 az 2 z 2"], nesmi: ["plocha pod osou x"], lupa: 2,
    over: async (str, kde, chyby) => {
      const [konec, nula] = await str.evaluate(() => {
        const g = document.querySelector("#grafy svg.graf");
        return [Number(g.querySelector("path.funkce").getAttribute("d").split(",").pop()), Number(g.querySelector(".bod").getAttribute("cy"))];
      });
      if (Math.abs(konec - nula) > 1) chyby.push(`${kde}: f ends at y = ${konec} px, not at its value 0 (${nula} px)`);
    } },
  { nazev: "puleni_1e300", volby: [], vstup: "4\n-1e300 1e300\n", zaznam: undefined,
    musi: ["<-1e+300; 1e+300>", "3. Sirka intervalu b_k - a_k v kazdem kroku, na logaritmicke ose"], nesmi: ["se neshoduji s radky souboru"],
    tabulka: ["krok;a_k;b_k;x_k;f(a_k);f(b_k);f(x_k);ponechana polovina", "1;-1e+300;1e+300;0;-7e+300;+7e+300;+3;leva"] },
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

// The magnified view: as many panels as told, each with its three nodes, x_2k-2 to x_2k,
// and its arc of the parabola; the keyboard's End in the whole view brings the last panels.
async function lupa(str, dilku) {
  const c = [];
  const stav = () => str.evaluate(() => {
    const svg = [...document.querySelectorAll("svg.graf")].find((s) => s.hasAttribute("data-dilky"));
    if (!svg) return null;
    const uzly = [...svg.querySelectorAll(".bod")].map((b) => Number(b.getAttribute("data-uzel")));
    const oblouky = svg.querySelector("path.parabola"), oblouku = (oblouky.getAttribute("d").match(/M/g) || []).length;
    // Painted in document order: what f covers is lost where f is a dense band.
    const pod_f = (e) => !(svg.querySelector("path.funkce").compareDocumentPosition(e) & Node.DOCUMENT_POSITION_FOLLOWING);
    const zakryto = [oblouky, ...svg.querySelectorAll(".bod")].filter(pod_f).length;
    return { dilky: svg.getAttribute("data-dilky"), uzly, oblouku, zakryto };
  });
  // No parabola leaves its plot, in the whole view nor magnified: the axis has room for their tops.
  const mimo = await str.evaluate(() => [...document.querySelectorAll("#grafy svg.graf path.parabola")].filter((e) => {
    const ram = e.parentNode, y0 = Number(ram.getAttribute("y")), y1 = y0 + Number(ram.getAttribute("height"));
    // The points the curves pass, not a Bezier curve's control points.
    const d = e.getAttribute("d").replace(/Q-?[\d.]+,-?[\d.]+/g, "Q");
    const y = (d.match(/-?[\d.]+,-?[\d.]+/g) || []).map((b) => Number(b.split(",")[1]));
    return y.some((v) => v < y0 - 1 || v > y1 + 1);
  }).length);
  if (mimo) c.push(`${mimo} of the charts draw a parabola beyond their plot`);
  let s = await stav();
  if (!dilku) return s ? ["a magnified view without a function"] : [];
  if (!s) return ["no magnified view"];
  const over = (s, od) => {
    const [a, b] = s.dilky.split("-").map(Number);
    if (a !== od || b - a + 1 !== dilku) c.push(`magnified panels ${s.dilky}, expected ${od} to ${od + dilku - 1}`);
    for (let k = a; k <= b; k++) {
      for (const i of [2 * k - 2, 2 * k - 1, 2 * k]) if (!s.uzly.includes(i)) c.push(`panel ${k} lacks node x_${i}`);
    }
    if (s.uzly.length !== 2 * dilku + 1) c.push(`${s.uzly.length} nodes for ${dilku} panels`);
    if (s.oblouku !== dilku) c.push(`${s.oblouku} parabolas for ${dilku} panels`);
    if (s.zakryto) c.push(`${s.zakryto} of the parabolas and nodes drawn under f`);
  };
  over(s, 1);
  await str.evaluate(() => document.querySelector("svg.graf").focus());
  await str.keyboard.press("End");
  s = await stav();
  const n = await str.$eval("svg.graf", (g) => Number(g.getAttribute("data-bodu")));
  over(s, n - dilku + 1);
  await str.keyboard.press("Home");
  return c;
}

const maPrikaz = (p) => { try { execFileSync("sh", ["-c", `command -v ${p}`], { stdio: "ignore" }); return true; } catch { return false; } };
const pdftoppm = maPrikaz("pdftoppm"), pdftotext = maPrikaz("pdftotext");
if (!pdftoppm) console.log("pdftoppm not found: the printouts stay PDF only");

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
      if (p.lupa !== undefined) for (const c of await lupa(str, p.lupa)) chyby.push(`${kde}: ${c}`);
      if (p.tabulka) {
        const radky = await str.$$eval("#tabulka tr", (r, n) => r.slice(0, n).map((t) => [...t.cells].map((c) => c.textContent).join(";")), p.tabulka.length);
        p.tabulka.forEach((r, i) => { if (radky[i] !== r) chyby.push(`${kde}: table row ${i} '${radky[i]}', expected '${r}'`); });
      }
      if (p.radku !== undefined) {
        const radku = await str.$eval("#tabulka table", (t) => Number(t.getAttribute("data-radku")));
        if (radku !== p.radku) chyby.push(`${kde}: table of ${radku} rows, expected ${p.radku}`);
      }
      if (p.csv) {
        const csv = (await str.evaluate(async () => {
          const a = document.querySelector("a[download]");
          a.addEventListener("click", (e) => e.preventDefault());
          a.click();
          return (await fetch(a.href)).text();
        })).split("\r\n");
        p.csv.forEach((r, i) => { if (csv[i] !== r) chyby.push(`${kde}: CSV line ${i} '${csv[i]}', expected '${r}'`); });
        if (p.radku !== undefined && csv.length - 2 !== p.radku) chyby.push(`${kde}: CSV of ${csv.length - 2} rows, expected ${p.radku}`);
      }
      await str.screenshot({ path: path.join(artefakty, `stranka_${p.nazev}_${sirka}.png`), fullPage: true });
      await str.addScriptTag({ path: axe });
      const poruseni = await str.evaluate(() => window.axe.run(document, { resultTypes: ["violations"] })
        .then((v) => v.violations.map((x) => x.id + ": " + x.help + " (" + x.nodes.slice(0, 2).map((n) => n.target.join(" ")).join(", ") + ")")));
      for (const v of poruseni) chyby.push(`${kde}: axe ${v}`);
      for (const k of konzole) chyby.push(`${kde}: script error ${k}`);
      if (sirka === sirky[0]) {
        await str.emulateMediaType("print");
        await str.screenshot({ path: path.join(artefakty, `stranka_${p.nazev}_tisk.png`), fullPage: true });
        const pdf = path.join(artefakty, `stranka_${p.nazev}.pdf`);
        await str.pdf({ path: pdf, format: "A4", printBackground: false });
        if (pdftoppm) execFileSync("pdftoppm", ["-r", "60", "-png", pdf, pdf.replace(/\.pdf$/, "_tisk")], { timeout: 60000 });
        if (pdftotext && p.tisk) {
          const prvni = execFileSync("pdftotext", ["-f", "1", "-l", "1", "-layout", pdf, "-"], { timeout: 60000 }).toString().replace(/\s+/g, " ");
          for (const t of p.tisk) if (!prvni.includes(t)) chyby.push(`${kde}: the printout's first page lacks '${t}'`);
        }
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
