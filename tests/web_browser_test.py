#!/usr/bin/python3
"""The table's pages in headless Chromium, as the players and the game master
use them: a phone-sized window rolls a character with both names, a laptop
window shows the game master's page, and the roll's page and the party print
to A4 PDFs that poppler reads back. Screenshots are left in the output folder.

Usage: web_browser_test.py HAHMOT_WEB OUTPUT_DIR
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
import urllib.parse
import urllib.request

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support import expected_conditions as EC
from selenium.webdriver.support.ui import Select, WebDriverWait

SERVER = sys.argv.pop(1)
OUTPUT = sys.argv.pop(1)
NAME = "Äijälä Öhkö"
PLAYER = "Pekka"


def browser(profile, phone, script=True):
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
            "deviceMetrics": {"width": 390, "height": 844, "pixelRatio": 3.0},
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


class TablePages(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.home = tempfile.TemporaryDirectory()
        os.makedirs(OUTPUT, exist_ok=True)
        env = {"PATH": "/usr/bin:/bin", "HOME": cls.home.name, "LC_ALL": "C.UTF-8"}
        cls.server = subprocess.Popen([SERVER, "--listen", "127.0.0.1:0", "--db", cls.home.name + "/table.db"],
                                      stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env, text=True)
        cls.players = cls.server.stdout.readline().strip()
        cls.master = cls.server.stdout.readline().strip()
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

    def assertFitsTheWidth(self, driver):
        """Laid out at the phone's own width, not shrunk from a wider page, with nothing to scroll sideways."""
        width, scroll = driver.execute_script(
            "return [window.innerWidth, document.documentElement.scrollWidth]")
        self.assertEqual(width, 390)
        self.assertLessEqual(scroll, width)

    def test_a_player_rolls_on_a_phone_and_the_game_master_sees_it(self):
        phone = self.phone
        phone.get(self.players)
        self.assertFitsTheWidth(phone)
        race = Select(phone.find_element(By.NAME, "race"))
        self.assertEqual(len(phone.find_elements(By.CSS_SELECTOR, "optgroup")), 2)
        self.assertEqual(len(race.options), 26)  # 25 races and the prompt
        race.select_by_visible_text("Bez")
        phone.find_element(By.NAME, "name").send_keys(NAME)
        phone.find_element(By.NAME, "player").send_keys(PLAYER)
        phone.save_screenshot(OUTPUT + "/form-phone.png")
        phone.find_element(By.CSS_SELECTOR, "button[type=submit]").click()
        WebDriverWait(phone, 10).until(EC.presence_of_element_located((By.CSS_SELECTOR, "h1.race")))
        self.assertEqual(phone.find_element(By.CSS_SELECTOR, "h1.race").text, "Bez")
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
            Select(self.phone.find_element(By.NAME, "race")).select_by_visible_text(race)
            self.phone.find_element(By.NAME, "name").send_keys(name)
            self.phone.find_element(By.NAME, "player").send_keys(player)
            self.phone.find_element(By.CSS_SELECTOR, "button[type=submit]").click()
            WebDriverWait(self.phone, 10).until(EC.presence_of_element_located((By.CSS_SELECTOR, "h1.race")))
        laptop = self.laptop
        laptop.get(self.master)
        row = laptop.find_element(By.XPATH, "//table[@id='log']//tr[td[text()='Toinen']]")
        row.find_element(By.TAG_NAME, "button").click()
        WebDriverWait(laptop, 10).until(EC.presence_of_element_located((By.CSS_SELECTOR, "tr.out")))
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

        laptop.find_element(By.LINK_TEXT, "Tulosta seurue").click()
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
            WebDriverWait(laptop, 2, poll_frequency=0.05).until(
                lambda driver: name in driver.find_element(By.ID, "log").text)
            self.assertLess(time.monotonic() - started, 2)
            self.assertTrue(laptop.execute_script("return window.notReloaded === true"))
        # A row taken out elsewhere shows as taken out; the focus stays where it was.
        laptop.find_element(By.XPATH, "//table[@id='log']//tr[td[text()='Elävä Yksi']]//button").send_keys("")
        focused = laptop.execute_script("return document.activeElement.closest('form').getAttribute('action')")
        roll(self.players, "Elävä Kolme")
        WebDriverWait(laptop, 2, poll_frequency=0.05).until(
            lambda driver: "Elävä Kolme" in driver.find_element(By.ID, "log").text)
        self.assertEqual(laptop.execute_script(
            "return document.activeElement.closest('form').getAttribute('action')"), focused)
        self.assertTrue(laptop.execute_script("return window.notReloaded === true"))
        self.assertNoErrors(laptop)

        # The players' list keeps itself current too.
        self.phone.get(self.players)
        roll(self.players, "Elävä Neljä")
        WebDriverWait(self.phone, 2, poll_frequency=0.05).until(
            lambda driver: "Elävä Neljä" in driver.find_element(By.ID, "rolls").text)
        self.assertNoErrors(self.phone)

    def test_without_a_script_the_game_master_page_reloads_itself(self):
        still = browser(self.home.name + "/still", False, script=False)
        try:
            still.get(self.master)
            roll(self.players, "Hiljainen")
            WebDriverWait(still, 15).until(lambda driver: "Hiljainen" in driver.find_element(By.ID, "log").text)
        finally:
            still.quit()


if __name__ == "__main__":
    unittest.main(verbosity=2)
