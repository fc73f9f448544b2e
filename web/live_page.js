// Keeps the page's live sections current without a reload. While the page is
// in sight it asks the server every second for the table's change mark, a few
// bytes; only when the mark moved does it fetch the page again and swap the
// sections marked data-live, keeping the scroll position, the focus, which
// folds are open and what was typed. Nothing stays open between the questions.
(() => {
  const main = document.querySelector("main[data-events]");
  if (!main) return;
  const every = 1000;
  const afterFailure = 5000;
  let timer = 0;
  let asking = false;

  // The focused control, and what was typed into it, as something that can
  // be found again in the new sections.
  const focusKey = () => {
    const active = document.activeElement;
    if (!active || active === document.body) return null;
    const key = { value: "value" in active && active.tagName !== "BUTTON" ? active.value : null };
    const form = active.closest("form[action]");
    if (active.id) {
      key.id = active.id;
    } else if (form) {
      key.action = form.getAttribute("action");
      key.selector = active.name ? active.tagName + "[name=\"" + CSS.escape(active.name) + "\"]" : active.tagName;
    } else {
      return null;
    }
    return key;
  };

  const refocus = (key) => {
    if (!key) return;
    let element = null;
    if (key.id) {
      element = document.getElementById(key.id);
    } else {
      for (const form of document.querySelectorAll("form[action]")) {
        if (form.getAttribute("action") === key.action) element = form.querySelector(key.selector);
      }
    }
    if (!element || element === document.activeElement) return;
    if (key.value !== null && "value" in element) element.value = key.value;
    element.focus({ preventScroll: true });
  };

  const swap = (page) => {
    const key = focusKey();
    const x = window.scrollX;
    const y = window.scrollY;
    const typed = [];
    for (const fresh of page.querySelectorAll("[data-live][id]")) {
      const old = document.getElementById(fresh.id);
      if (!old) continue;
      for (const fold of old.querySelectorAll("details[id]")) {
        const twin = fresh.querySelector("details#" + CSS.escape(fold.id));
        if (twin) twin.open = fold.open;
      }
      // What was typed into a field of the section and not yet sent.
      for (const field of old.querySelectorAll("input[id], textarea[id]")) {
        if (field.value !== field.defaultValue) typed.push([field.id, field.value]);
      }
      old.replaceWith(document.adoptNode(fresh));
    }
    for (const [id, value] of typed) {
      const field = document.getElementById(id);
      if (field) field.value = value;
    }
    const freshMain = page.querySelector("main[data-events]");
    if (freshMain) main.dataset.changes = freshMain.dataset.changes;
    window.scrollTo(x, y);
    refocus(key);
  };

  const ask = async () => {
    timer = 0;
    asking = true;
    let wait = every;
    try {
      const mark = await fetch(main.dataset.events, { cache: "no-store" });
      if (!mark.ok) throw new Error(mark.status);
      if ((await mark.text()).trim() !== main.dataset.changes) {
        const answer = await fetch(main.dataset.page, { cache: "no-store" });
        if (!answer.ok) throw new Error(answer.status);
        swap(new DOMParser().parseFromString(await answer.text(), "text/html"));
      }
    } catch {
      wait = afterFailure;
    }
    asking = false;
    if (!document.hidden) timer = setTimeout(ask, wait);
  };

  document.addEventListener("visibilitychange", () => {
    if (document.hidden) {
      clearTimeout(timer);
      timer = 0;
    } else if (!timer && !asking) {
      ask();
    }
  });
  timer = setTimeout(ask, every);
})();
