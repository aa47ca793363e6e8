// The cases of the chart page test for the course's methods and the comparisons: each page must
// draw its geometry, one shape or line per step, and step through it with the keyboard, and
// keep the chosen step when drawn anew at another width.
// Each case's over(str, kde, chyby) runs on the loaded page, after the words are checked.

// The number of elements a selector finds in the page's charts; the legends' markers,
// drawn with the marks' own classes, are not in a chart's drawing.
const pocet = (str, vyber) => str.evaluate((v) => document.querySelectorAll("#grafy svg.graf " + v).length, vyber);
const v_legende = (str, vyber) => str.evaluate((v) => document.querySelectorAll("#grafy .legenda svg.vzorek .znacka" + v).length, vyber);

// The first chart focused, keys pressed, and what the tooltip then says.
async function klavesy(str, klavesy) {
  await str.evaluate(() => document.querySelector("svg.graf").focus());
  for (const k of klavesy) await str.keyboard.press(k);
  return str.$eval("#popis", (e) => e.textContent);
}

// The window resized, and the page's charts drawn anew for it.
async function nova_sirka(str, sirka) {
  const byla = await str.$eval("#grafy svg.graf", (g) => g.getAttribute("width"));
  await str.setViewport({ width: sirka, height: 900 });
  await str.waitForFunction((w) => document.querySelector("#grafy svg.graf").getAttribute("width") !== w, {}, byla);
}

// kolik: [selector, count] the page must draw; krok: keys, and what the tooltip must then say.
function geometrie(kolik, krok) {
  return async (str, kde, chyby) => {
    const [sirka, okno] = await str.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
    if (sirka > okno) chyby.push(`${kde}: the page is ${sirka} px wide, wider than the window`);
    for (const [vyber, n] of kolik) {
      const videno = await pocet(str, vyber);
      if (videno !== n) chyby.push(`${kde}: ${n} of ${vyber} expected, ${videno} drawn`);
    }
    if (krok) {
      const popis = await klavesy(str, krok[0]);
      if (!popis.includes(krok[1])) chyby.push(`${kde}: after ${krok[0].join(" ")} the tooltip says '${popis}', not '${krok[1]}'`);
      if (krok[2] && (await pocet(str, krok[2])) !== 1) chyby.push(`${kde}: the chosen step shows no ${krok[2]}`);
      if (krok[2] && (await v_legende(str, krok[2])) !== 1) chyby.push(`${kde}: the legend has no marker of ${krok[2]}`);
      // A phone turned: the page drawn anew at another width keeps the chosen step.
      const w = str.viewport().width;
      await nova_sirka(str, w > 700 ? 700 : 640);
      if (krok[2] && (await pocet(str, krok[2])) !== 1) chyby.push(`${kde}: drawn anew, the chosen step shows no ${krok[2]}`);
      const znovu = await klavesy(str, []);
      if (!znovu.includes(krok[1])) chyby.push(`${kde}: drawn anew, the tooltip says '${znovu}', not '${krok[1]}'`);
      await nova_sirka(str, w);
    }
  };
}

export const pripady_kurzu = [
  { nazev: "kurz_lichobezniky", volby: ["--funkce", "x*exp(-x)", "--panelu", "8"], vstup: "10\n0 2\n", zaznam: undefined,
    musi: ["lichobeznikova metoda", "0.588096 (jak ho vypsal program)", "Presna hodnota", "8 dilku sirky 0.25"],
    nesmi: ["Simpsonova hodnota", "pro kterou stranka zatim nema vlastni pohled"],
    over: geometrie([[".dilek-kurzu", 8]], [["ArrowRight", "ArrowRight"], "dilek 3: <0.5; 0.75>", ".vybrany-dilek"]) },
  { nazev: "kurz_obdelniky", volby: ["--funkce", "x*exp(-x)", "--panelu", "8"], vstup: "11\n0 2\n", zaznam: undefined,
    musi: ["obdelnikova metoda (stredy dilku)", "0.596937 (jak ho vypsal program)", "obdelnik dilku"], nesmi: [],
    over: geometrie([[".dilek-kurzu", 8]], [["End"], "dilek 8: <1.75; 2>", ".vybrany-dilek"]) },
  { nazev: "kurz_regula_falsi", volby: ["--funkce", "x^3-2*x-5", "--presnost", "1e-12"], vstup: "12\n2 3\n", zaznam: undefined,
    musi: ["metoda regula falsi", "koren x = 2.09455 (jak ho vypsal program)", "tetivy vsech kroku", "28 kroku"], nesmi: [],
    over: geometrie([[".stopa.tetiva", 28]], [["Home"], "tetiva nad intervalem <2; 3>", ".zavorka"]) },
  { nazev: "kurz_regula_falsi_uvazla", volby: ["--funkce", "x^10-1", "--presnost", "1e-8"], vstup: "12\n0 1.3\n", zaznam: undefined,
    musi: ["regula falsi uvazla", "krajni bod 1.3 se nepohnul"], nesmi: [],
    over: geometrie([[".stopa.tetiva", 10]], [["Home", "ArrowRight"], "tetiva nad intervalem <0.0942996; 1.3>"]) },
  { nazev: "kurz_secny", volby: ["--funkce", "x^3-2*x-5", "--presnost", "1e-12"], vstup: "13\n2 3\n", zaznam: undefined,
    musi: ["metoda secen", "x0 = 2, x1 = 3"], nesmi: [],
    over: geometrie([[".stopa.secna", 6]], [["Home", "ArrowRight"], "secna body x = 3 a x = 2.058823529", ".vybrana-cara"]) },
  { nazev: "kurz_newton", volby: ["--funkce", "x^2-2", "--presnost", "1e-12"], vstup: "14\n1\n", zaznam: undefined,
    musi: ["Newtonova metoda", "koren x = 1.41421 (jak ho vypsal program)", "x0 = 1"], nesmi: [],
    over: geometrie([[".stopa.tecna", 5]], [["Home"], "tecna v x = 1, smernice 2", ".vybrana-cara"]) },
  { nazev: "kurz_newton_cyklus", volby: ["--funkce", "x^3-2*x+2"], vstup: "14\n0\n", zaznam: undefined,
    musi: ["iterace se zacyklily"], nesmi: [], over: geometrie([[".stopa.tecna", 2]]) },
  { nazev: "kurz_newton_diverguje", volby: ["--funkce", "atan(x)", "--presnost", "1e-12"], vstup: "14\n1.5\n", zaznam: undefined,
    musi: ["iterace diverguji", "lezi mimo graf"], nesmi: ["nezopakovala"],
    over: geometrie([[".stopa.tecna", 7]]) },
  // Runs that stop before their first step write no rows: the page tells why from the record.
  { nazev: "kurz_newton_nulova_derivace", volby: ["--funkce", "x^3-1"], vstup: "14\n0\n", zaznam: undefined,
    musi: ["numerika: koren f(x) = x^3-1, Newtonova metoda", "Newtonova metoda z bodu x0 = 0 skoncila pred prvnim krokem",
           "Program vypsal: tecna nema prusecik s osou x: derivace f'(x) = 0 v x = 0 je nulova nebo neni konecna; zkuste jiny pocatecni bod"],
    nesmi: ["neobsahuje zadna data"] },
  { nazev: "kurz_regula_falsi_bez_zmeny", volby: ["--funkce", "x^2+1"], vstup: "12\n2 3\n", zaznam: undefined,
    musi: ["metoda regula falsi na intervalu <2; 3> skoncila pred prvnim krokem",
           "Program vypsal: na intervalu nebyl nalezen koren: funkce ma v obou krajnich bodech stejne znamenko, regula falsi potrebuje zmenu znamenka"],
    nesmi: ["neobsahuje zadna data"] },
  { nazev: "kurz_porovnani_integrace", volby: ["--funkce", "x*exp(-x)"], vstup: "15\n0 2\n", zaznam: undefined,
    musi: ["porovnani metod integrace", "Pozorovany rad", "Simpsonova metoda s 800 dilky", "4.00", "2.00"], nesmi: [],
    // Twelve results, less the reference itself; one line per rule.
    over: geometrie([[".cara-rady", 3], ["[data-bodu='4']", 2], ["[data-metoda='simpson'][data-bodu='3']", 1]]) },
  { nazev: "kurz_porovnani_korene", volby: ["--funkce", "x^3-2*x-5", "--presnost", "1e-12"], vstup: "16\n2 3\n", zaznam: undefined,
    musi: ["porovnani metod hledani korene", "x* = 2.0945514815423265", "1.79", "asi 1.618"], nesmi: ["nedokazala"],
    // Every step a point, less those at x* itself: the last secant and Newton steps.
    over: geometrie([[".cara-rady", 4], ["[data-metoda='puleni'][data-bodu='42']", 1], ["[data-metoda='regula_falsi'][data-bodu='28']", 1],
                     ["[data-metoda='secny'][data-bodu='5']", 1], ["[data-metoda='newton'][data-bodu='4']", 1]]) },
  // No root and no change of sign: the secants and Newton wander, and the page's last bits part from the program's.
  { nazev: "kurz_porovnani_bez_korene", volby: ["--funkce", "x^2+1"], vstup: "16\n-1 2\n", zaznam: undefined,
    musi: ["zadna metoda koren nenasla", "funkce ma v krajnich bodech stejne znamenko", "-0.39"], nesmi: ["nedokazala"],
    over: geometrie([[".cara-rady", 2], ["[data-metoda='secny'][data-bodu='100']", 1], ["[data-metoda='newton'][data-bodu='100']", 1]]) }
];
