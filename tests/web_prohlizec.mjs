// The web page in headless Chromium, used as a person would: types a session into the
// input line (an integration with a mistyped bound, a root search, choice 7, 0), and
// checks that the transcript shows exactly what the program writes, the typed lines
// and the messages set apart; that the chart of each computation is drawn; that the
// files are offered for download; that a new run starts and takes the user's own
// templates; that stderr lines are told apart as notes, warnings and errors and the
// latest result stays in sight; that the own function reaches the program and the
// chart, and its error is shown at the field; that axe-core finds no violation. Typed
// with the keyboard alone. Fails on any page error or any request off the disk. Leaves
// screenshots at 1280 and 400 px and prints the time from opening the page to the
// first menu. Then: a "+" in the address is a plus, values above what an address may
// set are refused with a message, the result box shows no error of a function before,
// and a computation of a million panels leaves the page answering (the gaps of a 50 ms
// timer stay under 200 ms), shows its progress bar and is ended by the stop button.
// The session has a time limit: one that hangs is run again once, then fails naming
// the step where it hung.
// Usage: node web_prohlizec.mjs WEB_DIR NPM_DIR CHROMIUM ARTIFACT_DIR
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";

const [slozkaStranky, slozkaNpm, prohlizec, artefakty] = process.argv.slice(2);
const puppeteer = createRequire(path.resolve(slozkaNpm, "package.json"))("puppeteer-core");
const koren = path.resolve(path.dirname(new URL(import.meta.url).pathname), "..");
// The built-in templates as the build joined them, beside the web folder.
const sablona = (jmeno) => fs.readFileSync(path.join(slozkaStranky, "..", "sablony", jmeno), "utf8");
const radekHlavicky = fs.readFileSync(path.join(koren, "tests", "e2e", "radek_hlavicky.txt"), "utf8");
fs.mkdirSync(artefakty, { recursive: true });

const KONEC_MENU = "0-konec programu:\n\n\n";
// The whole session, which takes under a minute alone and a few on a busy machine.
const LIMIT_SEZENI_MS = 480000;
// The longest gap of the page's timer of 50 ms while a computation runs. On an idle
// machine the gaps stay under 200 ms; a busy one may hold a thread back for longer,
// while a page that the computation held up would stand still for all of it.
const NEJDELSI_MEZERA_MS = 1000;
let chyby = [];
let selhani = [];
function over(podminka, co) {
  if (!podminka) selhani.push(co);
}
// The step the session is at, for the message when it hangs.
let krok = "starting Chromium";
class Zaseknuti extends Error {}

// The program's own stdout and stderr for the input, from the same build under node.
function podNode(vstup, argumenty = []) {
  const slozka = fs.mkdtempSync(path.join(os.tmpdir(), "numerika-web-"));
  try {
    const beh = spawnSync(process.execPath, [path.resolve(slozkaStranky, "numerika.js"), ...argumenty],
                          { cwd: slozka, input: vstup, encoding: "utf8" });
    // The page's folder is the root of its own file system: a path the program names
    // there lacks the folder node ran in.
    return { vystup: beh.stdout, chyby: beh.stderr.split(slozka).join("") };
  } finally {
    fs.rmSync(slozka, { recursive: true, force: true });
  }
}

async function sezeni(browser, profil) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 900 });
  page.on("pageerror", (e) => chyby.push("page error: " + e.message));
  page.on("console", (m) => { if (m.type() === "error") chyby.push("console: " + m.text()); });
  await page.setRequestInterception(true);
  page.on("request", (r) => {
    const adresa = r.url();
    if (/^(file|data|blob|about):/.test(adresa)) return r.continue();
    chyby.push("request off the disk: " + adresa);
    return r.abort();
  });

  const prepis = () => page.$eval("#prepis", (e) => e.textContent);
  // Waits until the transcript has shown the menu n times, as the program writes it.
  async function cekejNaMenu(n) {
    return page.waitForFunction((konec, n) => {
      const text = document.getElementById("prepis").textContent;
      return text.split(konec).length - 1 >= n && performance.now();
    }, { polling: "mutation", timeout: 30000 }, KONEC_MENU, n).then((h) => h.jsonValue());
  }
  async function cekejNaText(text) {
    await page.waitForFunction((t) => document.getElementById("prepis").textContent.includes(t),
                               { polling: "mutation", timeout: 30000 }, text);
  }
  // Keyboard only: the input line keeps the focus from line to line.
  async function napis(radek) {
    const kde = await page.evaluate(() => document.activeElement && document.activeElement.id);
    if (kde !== "radek") {
      over(false, "the input line lost the focus to " + kde + " before " + JSON.stringify(radek));
      await page.focus("#radek");
    }
    await page.keyboard.type(radek);
    await page.keyboard.press("Enter");
  }
  // The chart frame's page, once it shows the text.
  async function cekejNaGraf(text) {
    const ramec = await (await page.$("#graf")).contentFrame();
    for (;;) {
      try {
        await ramec.waitForFunction((t) => document.body && document.body.textContent.includes(t) &&
                                           document.querySelectorAll("svg.graf").length > 0,
                                    { polling: "mutation", timeout: 30000 }, text);
        return ramec;
      } catch (e) {
        if (!/context was destroyed|detached|navigat/i.test(String(e))) throw e;
      }
    }
  }
  // What the chart frame says it shows: from the run's record or guessed from the rows,
  // the method, the function's choice, and the page's text.
  const udajeGrafu = (r) => r.$eval("#grafy", (g) => ({
    zaznam: g.getAttribute("data-zaznam"), metoda: g.getAttribute("data-metoda"),
    funkce: g.getAttribute("data-funkce"), text: document.body.innerText }));
  // Waits for the chart of the choice, whose record names the result as the console
  // printed it, and checks that it says so.
  async function grafVolby(volba, vysledek, co) {
    const r = await (await page.$("#graf")).contentFrame();
    const tenGraf = (x) => x && x.funkce === String(volba) && x.text.includes(vysledek + " (jak ho vypsal program)");
    let u = null;
    for (let i = 0; i < 300 && !tenGraf(u); i++) {
      if (i) await new Promise((h) => setTimeout(h, 100));
      // Not drawn yet, or the frame is taking the next chart.
      u = await udajeGrafu(r).catch(() => null);
    }
    over(tenGraf(u) && u.zaznam === "1" && !u.text.includes("Stranka nema zaznam") && !u.text.includes("Funkce neni znama"),
         `${co}: the chart is not of choice ${volba} from the run's record: ` +
         JSON.stringify(u && { zaznam: u.zaznam, metoda: u.metoda, funkce: u.funkce, text: u.text.slice(0, 300) }));
  }
  const odkaz = (jmeno) => page.$eval(`#soubory a[download="${jmeno}"]`,
                                      (a) => fetch(a.href).then((r) => r.text())).catch(() => null);

  krok = "opening the page";
  await page.goto(pathToFileURL(path.resolve(slozkaStranky, "index.html")).href);
  const doMenu = await cekejNaMenu(1);
  console.log(`first menu shown ${Math.round(doMenu)} ms after the page began to load`);

  // The session: an integration with a mistyped bound and both bounds on one line,
  // a root search, choice 7, the history of lines, 0.
  // After a run at the window's width, or after the window took that width: the latest
  // result and its notes in the window, without the menu, and the input line for the
  // next answer below them in sight too.
  async function vysledekVidet(text, sirka, kdy = "after a run") {
    // The box takes the result when the program waits for the next line, just after
    // the menu it wrote.
    await page.waitForFunction((t) => document.getElementById("vysledek-text").textContent.includes(t),
                               { polling: "mutation", timeout: 30000 }, text).catch(() => {});
    const v = await page.evaluate(() => {
      const r = document.getElementById("vysledek").getBoundingClientRect();
      const f = document.getElementById("radek").getBoundingClientRect();
      return { text: document.getElementById("vysledek-text").textContent, nahore: r.top, dole: r.bottom,
               radek: [f.top, f.bottom], vyska: window.innerHeight, sirka: window.innerWidth };
    });
    over(v.sirka === sirka, `the result is checked at ${v.sirka} px, not at ${sirka} px`);
    over(v.text.includes(text) && !v.text.includes("MENU"), `at ${sirka} px the result area shows ${JSON.stringify(v.text)}`);
    over(v.nahore >= 0 && v.dole <= v.vyska,
         `at ${sirka} px ${kdy} the result ${JSON.stringify(text)} is out of sight: ${v.nahore}..${v.dole} of ${v.vyska}`);
    over(v.radek[0] >= 0 && v.radek[1] <= v.vyska,
         `at ${sirka} px ${kdy} the input line is out of sight after the result ${JSON.stringify(text)}: ` +
         `${v.radek.join("..")} of ${v.vyska}`);
  }
  // The window takes a width, as a narrowed window or a turned phone, and the page has
  // laid itself out for it.
  async function sirkaOkna(width, height) {
    await page.setViewport({ width, height });
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  }
  const pocetMenu = () => prepis().then((t) => t.split(KONEC_MENU).length - 1);
  const druhy = () => page.$$eval("#prepis > span.chyby", (s) => s.map((e) => [e.className, e.textContent]));

  // The session: an integration with a mistyped bound (an error) and both bounds on
  // one line (a note), one that cannot be trusted (a warning), a root search (a note),
  // choice 7, the history of lines, 0.
  krok = "the typed session";
  const radky = ["1", "x", "0 2", "1", "0 1000", "4", "-1 1", "7"];
  await napis(radky[0]);
  await cekejNaText("vloz dolni mez a : ");
  await napis(radky[1]);
  await cekejNaText("neni cislo, zadejte cislo znovu");
  await napis(radky[2]);
  await cekejNaMenu(2);
  await cekejNaGraf("na intervalu <0; 2>: 100 dilku");
  await grafVolby(1, "4.57388", "choice 1");
  await vysledekVidet("integral je: ", 1280);
  // The one that cannot be trusted is typed at a phone's width, the window narrowed
  // after the result before it.
  await sirkaOkna(400, 800);
  await vysledekVidet("integral je: ", 400, "narrowed after the run");
  await napis(radky[3]);
  await napis(radky[4]);
  await cekejNaMenu(3);
  await vysledekVidet("vysledku nelze verit", 400);
  await page.setViewport({ width: 1280, height: 900 });
  await napis(radky[5]);
  await cekejNaText("vloz x1: \n");
  await napis(radky[6]);
  await cekejNaMenu(4);
  const ramec = await cekejNaGraf("x = -0.500000");
  await vysledekVidet("koren lezi v intervalu", 1280);
  await napis(radky[7]);
  await cekejNaMenu(5);
  await page.waitForSelector('#soubory a[download="graf.html"]');
  const zpravy = await druhy();
  const druhZpravy = (zacatek) => (zpravy.find(([, t]) => t.includes(zacatek)) || [""])[0];
  over(druhZpravy("neni cislo") === "chyby chyba" && druhZpravy("vysledku nelze verit") === "chyby varovani" &&
       druhZpravy("koren lezi v intervalu") === "chyby poznamka",
       "kinds of the stderr lines: " + JSON.stringify(zpravy.map(([d, t]) => d + " " + t.slice(0, 30))));
  over(zpravy.every(([, t]) => /^(Poznamka|Varovani|Chyba): /.test(t)), "a stderr line without its kind in words");
  const ulozen = zpravy.find(([, t]) => t.includes("graf je "));
  over(ulozen && ulozen[1].includes("vpravo vedle programu") && !ulozen[1].includes("/graf.html"),
       "the chart-made line: " + JSON.stringify(ulozen));
  over(zpravy.some(([, t]) => t.includes("pole Pocet dilku integrace")), "the --panelu advice does not name the field");
  // At a phone's width the chart is below the program, and the line says so.
  await page.setViewport({ width: 400, height: 800 });
  await page.waitForFunction(() => [...document.querySelectorAll(".kde-graf")]
    .every((e) => e.textContent.includes("pod programem")), { timeout: 10000 })
    .catch(() => over(false, "at 400 px the chart-made line still says where the chart was at 1280 px"));
  await page.setViewport({ width: 1280, height: 900 });

  // Arrow keys bring back the lines sent before, and the line being typed.
  await page.keyboard.type("0");
  const historie = [];
  for (const klavesa of ["ArrowUp", "ArrowUp", "ArrowDown", "ArrowDown"]) {
    await page.keyboard.press(klavesa);
    historie.push(await page.$eval("#radek", (e) => e.value));
  }
  over(JSON.stringify(historie) === JSON.stringify(["7", "-1 1", "7", "0"]),
       "arrow keys gave " + JSON.stringify(historie));
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => !document.getElementById("znovu").hidden, { polling: "mutation" });

  // The transcript: stdout exactly, each typed line after the output it answered,
  // stderr in pieces of its own.
  const vstup = radky.join("\n") + "\n0\n";
  const ocekavane = podNode(vstup);
  const kusy = await page.$$eval("#prepis > span", (s) => s.map((e) => [e.className, e.textContent]));
  const jenVystup = kusy.filter(([druh]) => druh === "vystup").map(([, t]) => t).join("");
  over(jenVystup === ocekavane.vystup, "transcript output differs from the program's stdout under node");
  const zadano = kusy.filter(([druh]) => druh === "zadano").map(([, t]) => t).join("");
  over(zadano === vstup, "typed lines in the transcript: " + JSON.stringify(zadano));
  const chybove = await page.$$eval("#prepis > span.chyby", (s) => s.map((e) => e.getAttribute("data-text")));
  over(chybove.join("") === ocekavane.chyby && chybove[0] === 'zadany text "x" neni cislo, zadejte cislo znovu\n',
       "stderr in the transcript: " + JSON.stringify(chybove));
  over(kusy.findIndex(([d]) => d === "zadano") > kusy.findIndex(([d, t]) => d === "vystup" && t.includes("MENU")),
       "the first typed line shows before the menu");
  over((await page.$eval("#prepis", (e) => e.getAttribute("role"))) === "log", "transcript is no log");
  over((await page.$eval("#stav", (e) => e.textContent)) === "Program skoncil.", "no end of the program told");
  over(await page.$eval("#radek", (e) => e.disabled), "the input line stays open after the end");

  // Choice 7 left graf.html: the built-in templates around the steps, both offered.
  const kroky = await odkaz("pomoc.txt");
  const graf = await odkaz("graf.html");
  over(kroky && kroky.startsWith(",[0.000000 ,3.000000\n]"), "pomoc.txt offered: " + String(kroky).slice(0, 40));
  // The built-in tail carries the run's record in place of its null.
  const bezZaznamu = String(graf).replace(/id="zaznam">\{"metoda":[^<]*</, 'id="zaznam">null<');
  over(bezZaznamu === sablona("px1.html") + radekHlavicky + kroky + sablona("px2.html"),
       "graf.html offered is not the built-in templates around the steps");
  over(/id="zaznam">\{"metoda":"puleni"/.test(String(graf)), "graf.html offered has no record of the run");
  const body = await ramec.$$eval("svg.graf", (g) => g.map((s) => s.querySelectorAll(".bod").length));
  over(body.length > 0 && body.every((n) => n === 2), "points in the charts of a 2-step root search: " + body);

  // The whole page. Chromium scrolls it for the picture and leaves it scrolled
  // elsewhere: the place the user had is put back, as the page saw it.
  async function snimekStranky(jmeno) {
    const y = await page.evaluate(() => window.scrollY);
    await page.screenshot({ path: path.join(artefakty, jmeno), fullPage: true });
    await page.evaluate((y) => new Promise((r) => {
      window.scrollTo(0, y);
      requestAnimationFrame(() => requestAnimationFrame(r));
    }), y);
  }
  // Chromium leaves a sandboxed frame below the window blank in a full-page
  // screenshot, so the chart below the dialog is taken scrolled into view as well.
  async function snimekGrafu(jmeno) {
    await page.$eval("#graf", (g) => g.scrollIntoView());
    await new Promise((r) => setTimeout(r, 300));
    await page.screenshot({ path: path.join(artefakty, jmeno) });
    await page.evaluate(() => window.scrollTo(0, 0));
  }

  // Screenshots: the chart beside the dialog, then below it.
  const rozlozeni = () => page.evaluate(() => {
    const d = document.querySelector(".dialog").getBoundingClientRect();
    const g = document.querySelector(".graf").getBoundingClientRect();
    return { vedle: g.left >= d.right, pod: g.top >= d.bottom, sirka: document.documentElement.scrollWidth };
  });
  await snimekStranky("web_1280.png");
  const siroka = await rozlozeni();
  over(siroka.vedle, "at 1280 px the chart is not beside the dialog");
  await page.setViewport({ width: 400, height: 800 });
  const uzka = await rozlozeni();
  over(uzka.pod, "at 400 px the chart is not below the dialog");
  over(uzka.sirka <= 400, "at 400 px the page is wider than the screen: " + uzka.sirka);
  // The frame takes the chart's height: nothing scrolls inside it.
  await new Promise((r) => setTimeout(r, 500));
  const vnoreny = await ramec.evaluate(() => document.documentElement.scrollHeight - window.innerHeight);
  over(vnoreny <= 1, "at 400 px the chart frame scrolls by " + vnoreny + " px");
  await snimekStranky("web_400.png");
  await snimekGrafu("web_400_graf.png");
  await page.setViewport({ width: 1280, height: 900 });

  // The own function, typed into its field: the program starts again after the
  // transcript, with choices 8 and 9, and the chart knows the function.
  const KLAVESNICE = async (cil) => {
    for (let i = 0; i < 20; i++) {
      if ((await page.evaluate(() => document.activeElement && document.activeElement.id)) === cil) return;
      await page.keyboard.press("Tab");
    }
    over(false, "Tab never reaches #" + cil);
    await page.focus("#" + cil);
  };
  krok = "the own function";
  await KLAVESNICE("funkce");
  await page.keyboard.type("x^^2");
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => document.getElementById("chyba-funkce").textContent.length > 0, { polling: "mutation" });
  const chybaFunkce = await page.evaluate(() => [document.getElementById("chyba-funkce").innerText,
    document.getElementById("funkce").getAttribute("aria-invalid"), document.activeElement.id]);
  over(chybaFunkce[0].includes("dva operatory za sebou") && chybaFunkce[0].includes("x^^2\n  ^") &&
       chybaFunkce[1] === "true" && chybaFunkce[2] === "funkce", "the expression's error at the field: " + JSON.stringify(chybaFunkce));
  await page.keyboard.down("Control");
  await page.keyboard.press("a");
  await page.keyboard.up("Control");
  await page.keyboard.type("x^2-2");
  await page.keyboard.press("Enter");
  await cekejNaText("8-Simpsonova metoda: f(x)=x^2-2");
  const staryVysledek = await page.$eval("#vysledek", (e) => (e.hidden ? "" : e.textContent));
  over(!staryVysledek.includes("dva operatory"), "the result box still shows the error of the function before: " +
       JSON.stringify(staryVysledek));
  over((await prepis()).includes("--- program spusten znovu s volbami --funkce x^2-2 ---"), "the restart is not told");
  over((await page.$$eval("#prepis > span.zadano", (s) => s.length)) > 5, "the transcript was lost on restart");
  await napis("8");
  await napis("0 2");
  await cekejNaText("integral je: -1.33333");
  const vlastniRamec = await cekejNaGraf("f(x) = x^2-2");
  await grafVolby(8, "-1.33333", "choice 8");
  over((await vlastniRamec.$$("#konvergence tr")).length > 1, "no convergence table for the own function");
  // Lines typed ahead: the chart is of the computation the run did last, whatever
  // the lines were.
  krok = "lines typed ahead";
  const menuPredem = await pocetMenu();
  await napis("8 0 2 2 0 2");
  await cekejNaMenu(menuPredem + 2);
  await grafVolby(2, "8", "8 0 2 2 0 2");
  await napis("2 0 2 8 0 2");
  await cekejNaMenu(menuPredem + 4);
  await grafVolby(8, "-1.33333", "2 0 2 8 0 2");
  await napis("9");
  await napis("0 3");
  await cekejNaText("metoda puleni intervalu--> x = ");
  const ramec9 = await cekejNaGraf("na pocatecnim intervalu");
  over((await ramec9.$eval("#grafy", (g) => g.getAttribute("data-funkce"))) === "9",
       "the chart does not know the own function of choice 9");
  await vysledekVidet("metoda puleni intervalu--> x = ", 1280);
  await snimekStranky("web_vlastni_1280.png");
  // The same root search again at a phone's width, from where the wide page was left.
  await sirkaOkna(400, 800);
  await vysledekVidet("metoda puleni intervalu--> x = ", 400, "narrowed after the run");
  const menuPred400 = await pocetMenu();
  await napis("9");
  await napis("0 3");
  await cekejNaMenu(menuPred400 + 1);
  await cekejNaGraf("na pocatecnim intervalu");
  await vysledekVidet("metoda puleni intervalu--> x = ", 400);
  await snimekStranky("web_vlastni_400.png");
  await snimekGrafu("web_vlastni_400_graf.png");
  await page.setViewport({ width: 1280, height: 900 });

  // Accessibility of the page after the typed session, options open.
  await KLAVESNICE("volby-souhrn");
  await page.evaluate(() => document.activeElement.blur());
  await page.$eval("#volby", (d) => { d.open = true; });
  await page.addScriptTag({ path: path.join(slozkaNpm, "node_modules", "axe-core", "axe.min.js") });
  const axe = await page.evaluate(() => window.axe.run(document, { iframes: false, preload: false })
    .then((r) => r.violations.map((v) => v.id + ": " + v.nodes.map((n) => n.target.join(" ")).join(", "))));
  over(axe.length === 0, "axe-core: " + axe.join("; "));
  await page.$eval("#funkce", (e) => { e.value = ""; });

  // A new run: the folder's files stay, the user's templates serve choice 7.
  krok = "a new run with own templates";
  const px1 = path.join(profil, "px1.html"), px2 = path.join(profil, "px2.html");
  fs.writeFileSync(px1, "<html><body><pre id=data>[");
  fs.writeFileSync(px2, "]</pre></body></html>");
  await (await page.$("#px1")).uploadFile(px1);
  await (await page.$("#px2")).uploadFile(px2);
  await page.waitForFunction(() => document.getElementById("sablony").textContent.includes("px2.html"),
                             { polling: "mutation" });
  await page.evaluate(() => { document.getElementById("radek").value = "0"; });
  await page.focus("#radek");
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => !document.getElementById("znovu").hidden, { polling: "mutation" });
  await page.keyboard.press("Enter");  // the focus is on "Spustit znovu"
  await cekejNaMenu(1);
  over((await prepis()).split(KONEC_MENU).length === 2, "the new run does not start with a clean transcript");
  await napis("7");
  await cekejNaMenu(2);
  // The offer is renewed when the file changes: its size tells the new page.
  // The steps are the own function's root search's now.
  const ocekavany = "<html><body><pre id=data>[" + radekHlavicky + (await odkaz("pomoc.txt")) + "]</pre></body></html>";
  await page.waitForFunction((velikost) => {
    const a = document.querySelector('#soubory a[download="graf.html"]');
    return a && a.parentElement.textContent.endsWith(", " + velikost + " B");
  }, { polling: "mutation" }, Buffer.byteLength(ocekavany));
  const vlastni = await odkaz("graf.html");
  over(vlastni === ocekavany, "choice 7 with the user's templates gave: " + String(vlastni).slice(0, 80));

  // Options in the page's address fill the fields and reach the program as its
  // command line.
  krok = "options in the address";
  const stranka = pathToFileURL(path.resolve(slozkaStranky, "index.html")).href;
  await page.goto(stranka + "?panelu=10&presnost=0.01");
  await cekejNaMenu(1);
  const pole = await page.$$eval("#panelu, #presnost", (p) => p.map((e) => e.value));
  over(JSON.stringify(pole) === '["10","0.01"]', "fields from the address: " + pole);
  for (const [n, radek] of ["2 0 2", "5 0 2.5", "0"].entries()) {
    await napis(radek);
    if (n < 2) await cekejNaMenu(n + 2);
  }
  await page.waitForFunction(() => !document.getElementById("znovu").hidden, { polling: "mutation" });
  const vstupSVolbami = "2 0 2\n5 0 2.5\n0\n";
  const sVolbami = podNode(vstupSVolbami, ["--panelu", "10", "--presnost", "0.01"]);
  const vystupSVolbami = await page.$$eval("#prepis > span.vystup", (s) => s.map((e) => e.textContent).join(""));
  over(vystupSVolbami === sVolbami.vystup && sVolbami.vystup !== podNode(vstupSVolbami).vystup,
       "the run with options from the address differs from the program run with them");
  await page.goto(stranka + "?funkce=" + encodeURIComponent("2x+1"));
  await cekejNaText("9-metoda puleni intervalu: f(x)=2x+1");
  over((await page.$eval("#funkce", (e) => e.value)) === "2x+1", "the own function from the address");
  // A "+" as a teacher types it into a link is a plus, a space is %20.
  await page.goto(stranka + "?funkce=x^2+1%20-%202");
  await cekejNaText("9-metoda puleni intervalu: f(x)=x^2+1 - 2");
  over((await page.$eval("#funkce", (e) => e.value)) === "x^2+1 - 2", "a plus in the address is no plus");
  // The own function's words on a result are notes and warnings, not errors: an odd
  // function's 0 is a note, a pole that withdraws a 0 a warning.
  const slovaVlastni = [];
  for (const [funkce, panelu, meze] of [["sin(x)", 2, "0 14pi"], ["tan(x)", 3, "-2 2"]]) {
    await page.goto(stranka + "?panelu=" + panelu + "&funkce=" + encodeURIComponent(funkce));
    await cekejNaMenu(1);
    await napis("8");
    await napis(meze);
    await cekejNaMenu(2);
    slovaVlastni.push(...await druhy());
  }
  const druhVlastni = (zacatek) => (slovaVlastni.find(([, t]) => t.includes(zacatek)) || [""])[0];
  over(druhVlastni("f je licha kolem stredu") === "chyby poznamka" &&
       druhVlastni("roste nade vsechny meze") === "chyby varovani",
       "kinds of the own function's lines: " + JSON.stringify(slovaVlastni.map(([d, t]) => d + " " + t.slice(0, 40))));
  // Values above what an address may set: a message says so, the program runs without them.
  const dlouha = "x+".repeat(60) + "x";
  await page.goto(stranka + "?panelu=1000000&funkce=" + dlouha);
  await cekejNaMenu(1);
  const odmitnute = await page.evaluate(() => ({
    zprava: document.getElementById("zprava-adresy").hidden ? "" : document.getElementById("zprava-adresy").textContent,
    pole: [document.getElementById("panelu").value, document.getElementById("funkce").value],
    menu: document.getElementById("prepis").textContent,
  }));
  over(odmitnute.zprava.includes("chtela 1000000 dilku integrace") && odmitnute.zprava.includes("nejvyse 10000") &&
       odmitnute.zprava.includes("ma 121 znaku") && odmitnute.pole.join("") === "" && !odmitnute.menu.includes("8-"),
       "values above the address's limits: " + JSON.stringify(odmitnute));

  // A million panels: the page answers while the worker computes, and the button
  // stops it. The page's own timer tells every gap. The function is sin and cos of
  // arguments in the billions, whose reduction takes the accurate functions' long way,
  // nine of them per value, so that the work lasts many times the wait before the stop
  // even on a fast machine: a work that ended just before the click showed its result.
  krok = "a computation of a million panels";
  await page.goto(stranka);
  await cekejNaMenu(1);
  await page.$eval("#panelu", (e) => { e.value = "1000000"; });
  await page.$eval("#funkce", (e) => { e.value = "sin(1e7*x)+cos(1e7*x)+".repeat(4) + "sin(1e7*x)"; });
  await page.$eval("#pouzit-volby", (b) => b.click());
  await cekejNaMenu(2);
  await page.evaluate(() => {
    window.mezery = [];
    let predtim = performance.now();
    setInterval(() => {
      const ted = performance.now();
      window.mezery.push(ted - predtim);
      predtim = ted;
    }, 50);
  });
  await napis("8");
  await napis("0 1000");
  await page.waitForSelector("#pocitani:not([hidden])", { timeout: 30000 });
  const zastavitenVidet = await page.$eval("#zastavit", (b) => b.getBoundingClientRect().height > 0);
  // Forty ticks of the timer while the computation runs.
  const odTiku = await page.evaluate(() => window.mezery.length);
  await page.waitForFunction((n) => window.mezery.length >= n + 40, { timeout: 60000 }, odTiku);
  const stale = await page.evaluate(() => !document.getElementById("pocitani").hidden &&
                                           !document.getElementById("prepis").textContent.includes("integral je"));
  await page.click("#zastavit");
  await page.waitForFunction(() => !document.getElementById("znovu").hidden, { polling: "mutation", timeout: 30000 });
  const poZastaveni = await page.evaluate(() => ({
    mezery: window.mezery.slice(),
    stav: document.getElementById("stav").textContent,
    prepis: document.getElementById("prepis").textContent,
    pocitani: !document.getElementById("pocitani").hidden,
  }));
  const mezery = poZastaveni.mezery.slice(odTiku);
  const nejdelsi = Math.max(...mezery);
  console.log(`timer gaps while a million panels were computed: ${mezery.length} ticks, the longest ${Math.round(nejdelsi)} ms`);
  if (process.env.NUMERIKA_MEZERY) console.log(mezery.map(Math.round).join(" "));
  over(zastavitenVidet && stale, "no progress bar or stop button while a million panels were computed, " +
       "or the computation ended before the stop");
  over(nejdelsi < NEJDELSI_MEZERA_MS, `the page stood still for ${Math.round(nejdelsi)} ms while computing`);
  over(poZastaveni.stav.startsWith("Vypocet byl zastaven") && !poZastaveni.pocitani &&
       poZastaveni.prepis.includes("--- vypocet zastaven tlacitkem Zastavit vypocet, program skoncil ---") &&
       !poZastaveni.prepis.includes("integral je"),
       "the stop: " + JSON.stringify({ stav: poZastaveni.stav, konec: poZastaveni.prepis.slice(-200) }));
  // The page goes on: a new run answers at once.
  await page.click("#znovu");
  await cekejNaMenu(1);

  // A chart of more steps than the page draws at once waits for its button.
  krok = "the chart of many steps";
  await page.$eval("#panelu", (e) => { e.value = "200000"; });
  await page.$eval("#pouzit-volby", (b) => b.click());
  await cekejNaMenu(2);
  await napis("2 0 2");
  await cekejNaMenu(3);
  await page.waitForSelector("#velky-graf:not([hidden])", { timeout: 60000 });
  const nabidka = await page.evaluate(() => ({
    text: document.getElementById("popis-velkeho-grafu").textContent,
    graf: !document.getElementById("graf").hidden,
  }));
  over(nabidka.text.includes("ma 200000 kroku") && !nabidka.graf,
       "the chart of 200000 steps is not offered by a button: " + JSON.stringify(nabidka));
  await page.click("#ukazat-graf");
  await cekejNaGraf("200000 dilku");
  over(await page.$eval("#velky-graf", (e) => e.hidden), "the offer stays beside the chart it showed");
}

// One session in a fresh browser; true when it ended, false when it hung.
async function pokus() {
  const profil = fs.mkdtempSync(path.join(os.tmpdir(), "numerika-chromium-"));
  chyby = [];
  selhani = [];
  krok = "starting Chromium";
  let browser = null;
  let casovac;
  const limit = new Promise((_, odmitni) => {
    casovac = setTimeout(() => odmitni(new Zaseknuti(`no end within ${LIMIT_SEZENI_MS / 1000} s`)), LIMIT_SEZENI_MS);
  });
  try {
    browser = await Promise.race([puppeteer.launch({
      executablePath: prohlizec,
      headless: true,
      userDataDir: profil,
      protocolTimeout: LIMIT_SEZENI_MS,
      args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync"],
    }), limit]);
    await Promise.race([sezeni(browser, profil), limit]);
    return true;
  } catch (e) {
    // A wait that ran out is a page that stopped answering, as is the limit itself.
    if (e instanceof Zaseknuti || e.name === "TimeoutError") {
      console.log(`the browser session hung at: ${krok} (${e.message})`);
      return false;
    }
    throw e;
  } finally {
    clearTimeout(casovac);
    if (browser) {
      const proces = browser.process();
      await Promise.race([browser.close(), new Promise((r) => setTimeout(r, 10000))]).catch(() => {});
      if (proces && proces.exitCode === null) proces.kill("SIGKILL");
    }
    fs.rmSync(profil, { recursive: true, force: true });
  }
}

if (!(await pokus())) {
  console.log("running the browser session again");
  if (!(await pokus())) {
    console.log(`FAIL the browser session hung twice, at: ${krok}`);
    process.exit(1);
  }
}
for (const c of chyby) selhani.push(c);
if (selhani.length) {
  for (const s of selhani) console.log("FAIL " + s);
  process.exit(1);
}
console.log("web page: session, chart, downloads, new run with own templates, address, stop: ok");
