#!/usr/bin/python3
"""The table's pages in headless Chromium, as the players and the game master
use them: a phone-sized window rolls a character with both names, a laptop
window shows the game master's page as rolls come in, and the pages print to
A4 PDFs that poppler reads back; focus, the dark scheme and the narrowest
phones are looked at in screenshots, which are left in the output folder.

Usage: web_browser_test.py HAHMOT_WEB OUTPUT_DIR [CLASS]   (without CLASS, every class's tests)
"""

import base64
import json
import os
import re
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.error
import urllib.parse
import urllib.request

from PIL import Image, ImageChops
from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support import expected_conditions as EC
from selenium.webdriver.support.ui import Select, WebDriverWait

SERVER = sys.argv.pop(1)
OUTPUT = sys.argv.pop(1)
NAME = "Äijälä Öhkö"
PLAYER = "Pekka"


def browser(profile, phone, script=True, width=390):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for arg in ["--headless=new", "--disable-gpu", "--disable-dev-shm-usage", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--user-data-dir=" + profile]:
        options.add_argument(arg)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    if phone:
        options.add_experimental_option("mobileEmulation", {
            "deviceMetrics": {"width": width, "height": 844, "pixelRatio": 3.0},
            "userAgent": "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) "
                         "Chrome/156.0.0.0 Mobile Safari/537.36"})
    else:
        options.add_argument("--window-size=1280,1100")
    if not script:
        options.add_experimental_option("prefs", {"profile.managed_default_content_settings.javascript": 2})
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def pdf_of(driver, path):
    """Print the page as a person would from Chromium's print dialogue: the
    page's own paper size, and the browser's header and footer, which show
    the address wherever the page leaves a margin for them."""
    printed = driver.execute_cdp_cmd("Page.printToPDF", {"preferCSSPageSize": True, "displayHeaderFooter": True})
    with open(path, "wb") as out:
        out.write(base64.b64decode(printed["data"]))
    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True, check=True).stdout
    text = subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True, text=True, check=True).stdout
    return info, text


def roll(players, name, race="ag/1", player=""):
    """A roll as another player's phone posts it."""
    form = urllib.parse.urlencode({"race": race, "name": name, "player": player}).encode()
    with urllib.request.urlopen(urllib.request.Request(players + "/roll", data=form, method="POST")) as answer:
        answer.read()


def text_of(driver, element):
    """The element's text read in one script, so that a section swapped in
    meanwhile can't leave a reference to a node of the old document."""
    return driver.execute_script("const e = document.getElementById(arguments[0]); return e ? e.innerText : ''",
                                 element)


def until_text(driver, element, holds, seconds):
    """Wait until the element's text holds, however often the page swaps it or
    reloads meanwhile: a read that meets the page between two documents is
    tried again."""
    WebDriverWait(driver, seconds, poll_frequency=0.05, ignored_exceptions=[WebDriverException]).until(
        lambda d: holds(text_of(d, element)))


def shows(driver, element, text, seconds):
    until_text(driver, element, lambda shown: text in shown, seconds)


def follow(driver, element, seconds=10):
    """Click what loads a new page, and wait until the old document is gone:
    what the next step looks for may be on the old page too."""
    driver.execute_script("window.leftBehind = true")
    element.click()
    WebDriverWait(driver, seconds, poll_frequency=0.05, ignored_exceptions=[WebDriverException]).until(
        lambda d: d.execute_script("return document.readyState === 'complete' && !window.leftBehind"))


def screenshot(driver, path):
    driver.save_screenshot(path)
    return Image.open(path).convert("RGB")


def post(address, fields):
    """A form posted as a script posts it: no browser, no origin."""
    data = urllib.parse.urlencode(fields).encode()
    with urllib.request.urlopen(urllib.request.Request(address, data=data, method="POST")) as answer:
        return answer.status


def status_of(address):
    try:
        with urllib.request.urlopen(address) as answer:
            return answer.status
    except urllib.error.HTTPError as error:
        return error.code


def document(address):
    with urllib.request.urlopen(address) as answer:
        return json.load(answer)


# The summary's rows, each with how a character's document holds its figure.
SUMMARY_ROWS = [
    ("VOIMA", lambda c: "%d %s" % (c["voima_total"], c["damage_bonus"])),
    ("KK", lambda c: str(c["record"]["kk_total"])),
    ("ÄLY", lambda c: str(c["record"]["intellect"])),
    ("Kan", lambda c: "%d Kg" % c["record"]["carry_kg"]),
] + [(label, lambda c, key=key: str(c["record"][key])) for label, key in [
    ("ILMA", "air"), ("VESI", "water"), ("TULI", "fire"), ("MAA", "earth"), ("VAST.", "resistance"),
    ("MAGIA", "magic"), ("KESTO", "endurance"), ("OS%", "hit_pct"), ("Vä/To%", "dodge_pct"), ("NOPEUS", "speed"),
    ("KOKO", "size"), ("LIIK.NOP.", "move")]] + [
    ("ZOX", lambda c: str(c["zox_figure"])),
    ("NOX", lambda c: str(c["nox_figure"])),
    ("Loitsut", lambda c: str(c["record"]["spells"])),
    ("Ammatti", lambda c: c["profession"]),
    ("Asetaidot", lambda c: c["weapon_skill"]),
]


class Table(unittest.TestCase):
    """A table's server of its own, with a phone and a laptop window on it; the
    tests are its subclasses', which CTest runs side by side."""

    @classmethod
    def setUpClass(cls):
        cls.home = tempfile.TemporaryDirectory()
        os.makedirs(OUTPUT, exist_ok=True)
        env = {"PATH": "/usr/bin:/bin", "HOME": cls.home.name, "LC_ALL": "C.UTF-8"}
        # Every window is the one client 127.0.0.1, whose share of the rolls
        # the whole table's tests would use up.
        cls.server = subprocess.Popen([SERVER, "--listen", "127.0.0.1:0", "--db", cls.home.name + "/table.db",
                                       "--rolls-per-minute", "0"],
                                      stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env, text=True)
        # What the terminal shows, each address after its label.
        addresses = {}
        while len(addresses) < 2:
            line = cls.server.stdout.readline()
            for label in ["Pelaajat: ", "Pelinjohtaja (älä jaa): "]:
                if line.startswith(label):
                    addresses[label] = line[len(label):].strip()
        cls.players = addresses["Pelaajat: "]
        cls.master = addresses["Pelinjohtaja (älä jaa): "]
        cls.codes = [cls.players.rsplit("/", 1)[1], cls.master.rsplit("/", 1)[1]]
        os.environ["HOME"] = cls.home.name
        cls.phone = browser(cls.home.name + "/phone", True)
        cls.laptop = browser(cls.home.name + "/laptop", False)

    @classmethod
    def tearDownClass(cls):
        cls.phone.quit()
        cls.laptop.quit()
        cls.server.terminate()
        cls.server.wait(10)
        cls.home.cleanup()

    def assertNoErrors(self, driver):
        """No page broke its own content security policy, or anything else."""
        severe = [entry for entry in driver.get_log("browser") if entry["level"] == "SEVERE"]
        self.assertEqual(severe, [])

    def assertFitsTheWidth(self, driver, expected=390):
        """Laid out at the phone's own width, not shrunk from a wider page, with nothing to scroll sideways."""
        width, scroll = driver.execute_script(
            "return [window.innerWidth, document.documentElement.scrollWidth]")
        self.assertEqual(width, expected, driver.current_url)
        self.assertLessEqual(scroll, width, driver.current_url)

    def assertNoCodePrinted(self, driver, name):
        """Printed as a person would print it, the page shows neither code, in its text or in the browser's
        header and footer."""
        info, text = pdf_of(driver, OUTPUT + "/" + name + ".pdf")
        for code in self.codes:
            self.assertNotIn(code, text, name)
        return info, text

    def fill(self, driver, race, name, player):
        Select(driver.find_element(By.NAME, "race")).select_by_visible_text(race)
        for field, value in [("name", name), ("player", player)]:
            driver.find_element(By.NAME, field).clear()
            driver.find_element(By.NAME, field).send_keys(value)



class EveryPage(Table):
    """A roll's way from a phone to the game master's page, and what every page
    does: the width, focus, the dark scheme, printing."""

    def test_a_player_rolls_on_a_phone_and_the_game_master_sees_it(self):
        phone = self.phone
        phone.get(self.players)
        self.assertFitsTheWidth(phone)
        race = Select(phone.find_element(By.NAME, "race"))
        self.assertEqual([group.get_attribute("label") for group in phone.find_elements(By.CSS_SELECTOR, "optgroup")],
                         ["Rodut A–G", "Rodut M–Z"])
        self.assertEqual(len(race.options), 26)  # 25 races and the prompt
        self.fill(phone, "Bez", NAME, PLAYER)
        phone.save_screenshot(OUTPUT + "/form-phone.png")
        follow(phone, phone.find_element(By.CSS_SELECTOR, "button[type=submit]"))
        WebDriverWait(phone, 10).until(EC.presence_of_element_located((By.CSS_SELECTOR, "h1.race")))
        self.assertEqual(phone.find_element(By.CSS_SELECTOR, "h1.race").text, "Bez")
        self.assertEqual(phone.title, NAME + " · Bez")
        self.assertIn(NAME, phone.find_element(By.TAG_NAME, "body").text)
        self.assertIn(PLAYER, phone.find_element(By.TAG_NAME, "body").text)
        self.assertFitsTheWidth(phone)
        # Figures large enough to read at arm's length.
        smallest = phone.execute_script(
            "return Math.min(...[...document.querySelectorAll('td.num, td.roll, .max')]"
            ".map(e => parseFloat(getComputedStyle(e).fontSize)))")
        self.assertGreaterEqual(smallest, 16)
        phone.save_screenshot(OUTPUT + "/roll-phone.png")
        self.assertNoErrors(phone)
        roll_page = phone.current_url

        with urllib.request.urlopen(roll_page + ".json") as answer:
            character = json.load(answer)["characters"][0]
        self.assertEqual((character["name"], character["player"], character["race"]), (NAME, PLAYER, "Bez"))

        # The roll's page prints as one A4 form holding the names and every value, and no code.
        info, text = pdf_of(phone, OUTPUT + "/roll.pdf")
        self.assertIn("Pages:           1\n", info)
        self.assertRegex(info, r"Page size: +59[45]\.\d+ x 841\.\d+ pts \(A4\)")
        for shown in [NAME, PLAYER, "VOIMA", str(character["voima_total"]), character["profession"],
                      "Siemen: %d" % character["seed"], character["weapon_skill"]]:
            self.assertIn(shown, text)
        for location in character["hit_locations"]:
            self.assertIn(location["name"], text)
        self.assertNotIn(self.players.rsplit("/", 1)[1], text)

        # The next form starts from this roll's race and player; the character's name is left to type.
        phone.get(self.players)
        self.assertEqual(Select(phone.find_element(By.NAME, "race")).first_selected_option.text, "Bez")
        self.assertEqual(phone.find_element(By.NAME, "player").get_attribute("value"), PLAYER)
        self.assertEqual(phone.find_element(By.NAME, "name").get_attribute("value"), "")
        cookie = phone.get_cookie("lomake")
        self.assertEqual((cookie["path"], cookie["httpOnly"], cookie["sameSite"]),
                         ("/t/" + self.codes[0], True, "Strict"))

        laptop = self.laptop
        laptop.get(self.master)
        log = laptop.find_element(By.ID, "log").text
        self.assertIn(PLAYER + " " + NAME + " Bez " + str(character["seed"]), log)
        self.assertTrue(laptop.find_element(By.CSS_SELECTOR, "#qr svg").is_displayed())
        laptop.save_screenshot(OUTPUT + "/game-master-laptop.png")
        self.assertNoErrors(laptop)

    def test_the_game_master_takes_a_roll_out_and_prints_the_party(self):
        for name, player, race in [("Ensimmäinen", "Liisa", "Qix"), ("Toinen", "Matti", "Gornox"),
                                   ("Kolmas", "Aino", "Tyrq")]:
            self.phone.get(self.players)
            self.fill(self.phone, race, name, player)
            follow(self.phone, self.phone.find_element(By.CSS_SELECTOR, "button[type=submit]"))
            WebDriverWait(self.phone, 10).until(EC.presence_of_element_located((By.CSS_SELECTOR, "h1.race")))
        laptop = self.laptop
        laptop.get(self.master)
        row = laptop.find_element(By.XPATH, "//table[@id='log']//tr[td[text()='Toinen']]")
        row_id = row.get_attribute("id")
        button = row.find_element(By.TAG_NAME, "button")
        self.assertEqual(button.accessible_name, "Ota pois seurueesta: Toinen (Matti)")
        follow(laptop, button)
        WebDriverWait(laptop, 10).until(EC.presence_of_element_located((By.CSS_SELECTOR, "tr.out")))
        # Back at the row that changed.
        self.assertTrue(laptop.current_url.endswith("#" + row_id), laptop.current_url)
        self.assertIn("Toinen", laptop.find_element(By.CSS_SELECTOR, "tr.out").text)
        party = laptop.find_element(By.ID, "party").text
        self.assertNotIn("Toinen", party)
        self.assertIn("Kolmas", party)
        laptop.save_screenshot(OUTPUT + "/game-master.png")
        self.assertNoErrors(laptop)

        # The players' page lists every roll, newest first, the one taken out too.
        self.phone.get(self.players)
        rolls = self.phone.find_element(By.ID, "rolls").text.splitlines()
        self.assertEqual([line.split(",")[0] for line in rolls[:3]], ["Kolmas (Aino)", "Toinen (Matti)", "Ensimmäinen (Liisa)"])
        self.assertFitsTheWidth(self.phone)
        self.phone.save_screenshot(OUTPUT + "/players-phone.png")

        follow(laptop, laptop.find_element(By.LINK_TEXT, "Tulosta seurue"))
        WebDriverWait(laptop, 10).until(EC.presence_of_element_located((By.CSS_SELECTOR, "h1.race")))
        sheets = len(laptop.find_elements(By.CSS_SELECTOR, "section.sheet"))
        info, text = pdf_of(laptop, OUTPUT + "/party.pdf")
        self.assertIn("Pages:           %d\n" % sheets, info)
        self.assertIn("Kolmas", text)
        self.assertNotIn("Toinen", text)
        self.assertNotIn(self.master.rsplit("/", 1)[1], text)
        self.assertNoErrors(laptop)

    def test_the_game_master_page_shows_new_rolls_by_itself(self):
        laptop = self.laptop
        laptop.get(self.master)
        laptop.execute_script("window.notReloaded = true")
        for name in ["Elävä Yksi", "Elävä Kaksi"]:
            roll(self.players, name)
            started = time.monotonic()
            shows(laptop, "log", name, 2)
            self.assertLess(time.monotonic() - started, 2)
            self.assertTrue(laptop.execute_script("return window.notReloaded === true"))
        # The focus stays on the button it was on while the log is swapped under it.
        focused = laptop.execute_script(
            "const row = [...document.querySelectorAll('#log tr')].find(r => r.textContent.includes('Elävä Yksi'));"
            "row.querySelector('button').focus(); return document.activeElement.closest('form').getAttribute('action')")
        roll(self.players, "Elävä Kolme")
        shows(laptop, "log", "Elävä Kolme", 2)
        self.assertEqual(laptop.execute_script(
            "return document.activeElement.closest('form').getAttribute('action')"), focused)
        self.assertTrue(laptop.execute_script("return window.notReloaded === true"))
        self.assertNoErrors(laptop)

        # The players' list keeps itself current too.
        self.phone.get(self.players)
        roll(self.players, "Elävä Neljä")
        shows(self.phone, "rolls", "Elävä Neljä", 2)
        self.assertNoErrors(self.phone)

    def test_focus_is_plainly_visible_on_every_control(self):
        """Each control, reached with the keyboard, gets a ring around it that shows in a screenshot: many
        pixels change, and all of them around the control."""
        for driver, page, controls in [(self.phone, self.players, ["#race", "#name", "#player", "form button"]),
                                       (self.laptop, self.master, ["#players", "nav a", "#log button"])]:
            driver.get(page)
            ratio = driver.execute_script("return window.devicePixelRatio")
            for selector in controls:
                driver.execute_script("window.scrollTo(0, 0); document.activeElement.blur()")
                target = driver.find_element(By.CSS_SELECTOR, selector)
                driver.execute_script("arguments[0].scrollIntoView({block: 'center'})", target)
                before = screenshot(driver, OUTPUT + "/unfocused.png")
                # The keyboard's way there: Tab from the control before it.
                driver.execute_script(
                    "const all = [...document.querySelectorAll('a[href], select, input, button')];"
                    "const at = all.indexOf(arguments[0]); if (at > 0) all[at - 1].focus({preventScroll: true});",
                    target)
                ActionChains(driver).send_keys(Keys.TAB).perform()
                self.assertTrue(driver.execute_script("return document.activeElement === arguments[0]", target),
                                selector)
                after = screenshot(driver, OUTPUT + "/focused.png")
                box = ImageChops.difference(before, after).getbbox()
                self.assertIsNotNone(box, selector)
                rect = driver.execute_script(
                    "const r = arguments[0].getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]",
                    target)
                left, top, right, bottom = [value * ratio for value in rect]
                margin = 10 * ratio
                self.assertGreaterEqual(box[0], left - margin, selector)
                self.assertGreaterEqual(box[1], top - margin, selector)
                self.assertLessEqual(box[2], right + margin, selector)
                self.assertLessEqual(box[3], bottom + margin, selector)
                changed = sum(1 for pixel in ImageChops.difference(before, after).crop(box).getdata() if max(pixel) > 64)
                self.assertGreater(changed, 2 * ((right - left) + (bottom - top)), selector)
            if driver is self.phone:
                driver.save_screenshot(OUTPUT + "/focus-phone.png")

    def test_the_dark_scheme_follows_the_system_and_paper_stays_white(self):
        laptop = self.laptop
        colours = "const s = getComputedStyle(document.documentElement); return [s.backgroundColor, s.color]"
        try:
            laptop.execute_cdp_cmd("Emulation.setEmulatedMedia",
                                   {"features": [{"name": "prefers-color-scheme", "value": "dark"}]})
            laptop.get(self.master)
            self.assertEqual(laptop.execute_script(colours), ["rgb(18, 18, 18)", "rgb(238, 238, 238)"])
            laptop.save_screenshot(OUTPUT + "/game-master-dark.png")
            self.phone.execute_cdp_cmd("Emulation.setEmulatedMedia",
                                       {"features": [{"name": "prefers-color-scheme", "value": "dark"}]})
            self.phone.get(self.players)
            self.assertEqual(self.phone.execute_script(colours), ["rgb(18, 18, 18)", "rgb(238, 238, 238)"])
            self.phone.save_screenshot(OUTPUT + "/players-phone-dark.png")
            laptop.execute_cdp_cmd("Emulation.setEmulatedMedia",
                                   {"media": "print", "features": [{"name": "prefers-color-scheme", "value": "dark"}]})
            self.assertEqual(laptop.execute_script(colours), ["rgb(255, 255, 255)", "rgb(0, 0, 0)"])
        finally:
            for driver in [laptop, self.phone]:
                driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "", "features": []})

    def test_nothing_scrolls_sideways_on_the_narrowest_phones(self):
        roll(self.players, "Äijälä" * 10, "ho/1", "Pelaaja" * 8)
        for width in [320, 390]:
            phone = browser(self.home.name + "/phone-%d" % width, True, width=width) if width != 390 else self.phone
            try:
                # The sheets stay as they are: they are held to the wider phone.
                sheets = [self.master + "/party", self.players + "/c/1"] if width == 390 else []
                for page in [self.players, self.master, self.players.rsplit("/t/", 1)[0] + "/",
                             self.players + "/c/999"] + sheets:
                    phone.get(page)
                    self.assertFitsTheWidth(phone, width)
                # Each roll of the log is a card, its button whole on the screen.
                phone.get(self.master)
                buttons = phone.execute_script(
                    "return [...document.querySelectorAll('#log button')].map(b => {"
                    "const r = b.getBoundingClientRect(); return [r.left, r.right, r.height]; })")
                self.assertGreater(len(buttons), 0)
                for left, right, height in buttons:
                    self.assertGreaterEqual(left, 0)
                    self.assertLessEqual(right, width)
                    self.assertGreaterEqual(height, 40)
                phone.save_screenshot(OUTPUT + "/game-master-phone-%d.png" % width)
                phone.execute_script("document.getElementById('log').scrollIntoView()")
                phone.save_screenshot(OUTPUT + "/game-master-log-phone-%d.png" % width)
                phone.get(self.players)
                phone.save_screenshot(OUTPUT + "/players-phone-%d.png" % width)
                phone.get_log("browser")  # the refused page's 404 is no fault
            finally:
                if phone is not self.phone:
                    phone.quit()

    def test_on_a_laptop_the_log_starts_on_the_first_screen(self):
        laptop = self.laptop
        for name, player in [("Yksi", "Aada"), ("Kaksi", "Berta"), ("Kolme", "Cecilia"), ("Neljä", "Doris"),
                             ("Viisi", "Eetu"), ("Kuusi", "Frans")]:
            roll(self.players, name, "ag/2", player)
        try:
            laptop.set_window_size(1366, 768)
            laptop.get(self.master)
            laptop.save_screenshot(OUTPUT + "/game-master-first-screen.png")
            top, height = laptop.execute_script(
                "return [document.getElementById('log').getBoundingClientRect().top, window.innerHeight]")
            self.assertLess(top + 100, height)
            self.assertTrue(laptop.find_element(By.CSS_SELECTOR, "#qr svg").is_displayed())
            self.assertEqual(laptop.find_element(By.ID, "qr").accessible_name, "QR-koodi pelaajien osoitteeseen")
            self.assertEqual(len(laptop.find_elements(By.TAG_NAME, "main")), 1)
            self.assertEqual([th.text for th in laptop.find_elements(By.CSS_SELECTOR, "#log th")][-1], "Seurue")
        finally:
            laptop.set_window_size(1280, 1100)

    def test_no_printed_page_shows_a_code(self):
        for driver, page, name in [(self.phone, self.players, "players"), (self.laptop, self.master, "game-master"),
                                   (self.laptop, self.master + "/party", "party"), (self.phone, self.players + "/c/1", "roll"),
                                   (self.phone, self.players + "/c/999", "refused")]:
            driver.get(page)
            info, _ = self.assertNoCodePrinted(driver, "printed-" + name)
            self.assertRegex(info, r"Page size: +59[45]\.\d+ x 841\.\d+ pts \(A4\)")
            driver.get_log("browser")  # the refused page's 404 is no fault

    def test_pages_that_carry_a_code_print_without_it(self):
        """Printed with the browser's header and footer on, no page shows its
        own address, which holds a code: the page leaves no margin for it. The
        game master's page and the poster show the players' address in them."""
        players = self.players.rsplit("/", 1)[1]
        master = self.master.rsplit("/", 1)[1]
        for name, address, code in [("players", self.players, players), ("game-master", self.master, master),
                                    ("poster", self.master + "/poster", master)]:
            self.laptop.get(address)
            info, text = pdf_of(self.laptop, OUTPUT + "/" + name + ".pdf")
            self.assertNotIn(code, text.replace("\n", ""), name)
            self.assertNoErrors(self.laptop)

        # The poster is one A4 page: the players' QR code, their address and how to join.
        self.laptop.get(self.master)
        follow(self.laptop, self.laptop.find_element(By.ID, "poster"))
        WebDriverWait(self.laptop, 10).until(EC.presence_of_element_located((By.ID, "address")))
        info, text = pdf_of(self.laptop, OUTPUT + "/poster.pdf")
        self.assertIn("Pages:           1\n", info)
        self.assertRegex(info, r"Page size: +59[45]\.\d+ x 841\.\d+ pts \(A4\)")
        self.assertIn("kirjoita osoite selaimeen", text)
        self.assertIn(self.players.rsplit("/", 1)[1], text.replace("\n", ""))
        subprocess.run(["pdftoppm", "-png", "-r", "100", "-singlefile", OUTPUT + "/poster.pdf", OUTPUT + "/poster"],
                       check=True)
        read = subprocess.run(["zbarimg", "--raw", "-q", OUTPUT + "/poster.png"], capture_output=True, text=True)
        self.assertEqual(read.stdout, self.players + "\n")


class GameMasterEvening(Table):
    """The game master's screen over an evening. The tests build on each other
    and run in the order of their names."""

    def test_without_a_script_the_game_master_page_reloads_itself(self):
        still = browser(self.home.name + "/still", False, script=False)
        try:
            still.get(self.master)
            roll(self.players, "Hiljainen")
            shows(still, "log", "Hiljainen", 15)
        finally:
            still.quit()

    def test_u_the_summary_shows_each_characters_figures_on_one_printed_page(self):
        self.assertEqual(post(self.master + "/evening", {}), 200)
        for name, player, race in [("Äijä", "Liisa", "ag/bez"), ("Bert", "Matti", "ho/qix"),
                                   ("Ciri", "Aino", "ag/gornox"), ("Dora", "Pekka", "ho/rogs"),
                                   ("Eero", "Ville", "ag/flix"), ("Fiia", "Sanna", "ho/zoc")]:
            self.assertEqual(post(self.players + "/roll", {"race": race, "name": name, "player": player}), 200)
        party = document(self.master + "/party.json")["characters"]
        self.assertEqual(len(party), 6)
        laptop = self.laptop
        laptop.get(self.master)
        follow(laptop, laptop.find_element(By.LINK_TEXT, "Seurue yhdellä sivulla"))
        WebDriverWait(laptop, 10).until(EC.presence_of_element_located((By.CSS_SELECTOR, "section.page")))
        heads = [th.text.splitlines() for th in laptop.find_elements(By.CSS_SELECTOR, "thead th[scope=col]")]
        self.assertEqual(heads, [[c["name"], c["player"], c["race"]] for c in party])
        rows = laptop.find_elements(By.CSS_SELECTOR, "tbody tr")
        self.assertEqual([row.find_element(By.TAG_NAME, "th").text for row in rows], [r[0] for r in SUMMARY_ROWS])
        for row, (label, figure) in zip(rows, SUMMARY_ROWS):
            cells = [td.text for td in row.find_elements(By.TAG_NAME, "td")]
            self.assertEqual(cells, [figure(c) for c in party], label)
        laptop.save_screenshot(OUTPUT + "/summary-laptop.png")
        self.assertNoErrors(laptop)

        info, text = pdf_of(laptop, OUTPUT + "/summary.pdf")
        self.assertIn("Pages:           1\n", info)
        self.assertRegex(info, r"Page size: +841\.\d+ x 59[45]\.\d+ pts \(A4\)")
        for c in party:
            self.assertIn(c["name"], text)
        self.assertNotIn("Takaisin", text)
        self.assertNotIn(self.master.rsplit("/", 1)[1], text)
        subprocess.run(["pdftoppm", "-png", "-r", "80", "-singlefile", OUTPUT + "/summary.pdf",
                        OUTPUT + "/table-summary"], check=True)

    def test_v_characters_to_order_fit_and_stay_the_game_masters(self):
        laptop = self.laptop
        laptop.get(self.master)
        Select(laptop.find_element(By.ID, "npc-race")).select_by_visible_text("Gornox")
        count = laptop.find_element(By.ID, "npc-count")
        count.clear()
        count.send_keys("5")
        laptop.find_element(By.ID, "npc-where").send_keys("VOIMA >= 30 and intellect >= 8")
        laptop.find_element(By.ID, "npc-name").send_keys("Vartija")
        follow(laptop, laptop.find_element(By.CSS_SELECTOR, "#npcs button[type=submit]"))
        WebDriverWait(laptop, 10).until(EC.presence_of_element_located((By.ID, "npc-log")))
        npcs = document(self.master + "/npcs.json")["characters"]
        self.assertEqual(len(npcs), 5)
        for npc in npcs:
            self.assertEqual((npc["kind"], npc["race"]), ("npc", "Gornox"))
            self.assertGreaterEqual(npc["voima_total"], 30)
            self.assertGreaterEqual(npc["record"]["intellect"], 8)
        self.assertEqual(npcs[0]["name"], "Vartija")
        self.assertEqual(len(laptop.find_elements(By.CSS_SELECTOR, "#npc-log tbody tr")), 5)
        self.assertNotIn("Vartija", laptop.find_element(By.ID, "party").text)
        self.assertEqual([c["kind"] for c in document(self.master + "/party.json")["characters"]], ["player"] * 6)
        laptop.save_screenshot(OUTPUT + "/npcs-laptop.png")
        self.assertNoErrors(laptop)
        self.phone.get(self.players)
        self.assertNotIn("Vartija", self.phone.find_element(By.ID, "rolls").text)
        self.assertEqual(status_of(self.players + "/c/%d" % npcs[0]["id"]), 404)

        # A condition that doesn't parse comes back with the caret under its fault.
        Select(laptop.find_element(By.ID, "npc-race")).select_by_visible_text("Gornox")
        laptop.find_element(By.ID, "npc-where").send_keys("VOIMA >= 30 and intellect >= 8 and")
        follow(laptop, laptop.find_element(By.CSS_SELECTOR, "#npcs button[type=submit]"))
        WebDriverWait(laptop, 10).until(EC.presence_of_element_located((By.ID, "npc-caret")))
        self.assertTrue(laptop.find_element(By.ID, "npc-message").text.startswith("invalid condition: "))
        self.assertEqual(laptop.find_element(By.ID, "npc-where").get_attribute("value"),
                         "VOIMA >= 30 and intellect >= 8 and")
        # The browser logs the 400 of the form that came back, and nothing else.
        logged = [entry["message"] for entry in laptop.get_log("browser") if entry["level"] == "SEVERE"]
        self.assertEqual(len(logged), 1, logged)
        self.assertIn("/npcs - Failed to load resource: the server responded with a status of 400", logged[0])

    def test_w_a_new_evening_empties_the_party_and_keeps_the_old_rolls(self):
        self.assertEqual(post(self.players + "/roll", {"race": "ag/bez", "name": "Eilinen"}), 200)
        old = [c for c in document(self.master + "/party.json")["characters"] if c["name"] == "Eilinen"][0]
        laptop = self.laptop
        laptop.get(self.master)
        follow(laptop, laptop.find_element(By.XPATH, "//button[text()='Uusi ilta']"))
        WebDriverWait(laptop, 10).until(EC.presence_of_element_located((By.CSS_SELECTOR, "details[id^=ilta-]")))
        self.assertEqual(laptop.find_elements(By.CSS_SELECTOR, "#party li"), [])
        self.assertEqual(document(self.master + "/party.json")["characters"], [])
        newest = laptop.find_element(By.CSS_SELECTOR, "details[id^=ilta-]")
        self.assertFalse(newest.get_attribute("open"))
        newest.find_element(By.TAG_NAME, "summary").click()
        self.assertIn("Eilinen", newest.text)
        self.assertNoErrors(laptop)
        self.phone.get(self.players)
        self.assertEqual(self.phone.find_element(By.ID, "rolls").text, "")
        for suffix in ["", ".json", ".txt"]:
            self.assertEqual(status_of(self.players + "/c/%d%s" % (old["id"], suffix)), 200)

    def test_x_a_rename_and_a_new_players_address(self):
        self.assertEqual(post(self.players + "/roll", {"race": "ho/qix", "name": "Kirjotusvirhe", "player": "Aino"}), 200)
        laptop = self.laptop
        laptop.get(self.master)
        row = laptop.find_element(By.XPATH, "//table[@id='log']//tr[td[text()='Kirjotusvirhe']]")
        row.find_element(By.TAG_NAME, "summary").click()
        name = row.find_element(By.CSS_SELECTOR, "input[name=name]")
        name.clear()
        name.send_keys("Kirjoitusvirhe")
        follow(laptop, row.find_element(By.XPATH, ".//button[text()='Tallenna nimet']"))
        WebDriverWait(laptop, 10).until(
            EC.presence_of_element_located((By.XPATH, "//table[@id='log']//td[text()='Kirjoitusvirhe']")))
        self.assertRegex(laptop.current_url, r"#c-\d+$")
        roll_id = int(laptop.current_url.rsplit("-", 1)[1])
        character = document(self.players + "/c/%d.json" % roll_id)["characters"][0]
        self.assertEqual((character["name"], character["player"]), ("Kirjoitusvirhe", "Aino"))

        old = self.players
        follow(laptop, laptop.find_element(By.XPATH, "//button[text()='Uusi pelaajien osoite']"))
        until_text(laptop, "players", lambda shown: shown not in ("", old), 10)
        new = laptop.find_element(By.ID, "players").text
        self.assertTrue(new.startswith(old.rsplit("/", 1)[0] + "/"))
        self.assertNotEqual(new, old)
        self.assertTrue(laptop.find_element(By.CSS_SELECTOR, "#qr svg").is_displayed())
        self.assertEqual(status_of(old), 404)
        self.assertEqual(status_of(old + "/c/%d" % roll_id), 404)
        self.assertEqual(status_of(new + "/c/%d" % roll_id), 200)
        self.assertNoErrors(laptop)
        GameMasterEvening.players = new


if __name__ == "__main__":
    unittest.main(verbosity=2)
