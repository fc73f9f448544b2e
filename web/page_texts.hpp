#pragma once

#include <string_view>

// Every Finnish text of the table's pages, and of what hahmot-web prints
// as it starts, in one place for a native speaker to review. The sheets' own texts belong to the sheet writers.
namespace hahmot::web::texts {

// The players' page.
inline constexpr std::string_view players_title = "Hahmonluonti";
inline constexpr std::string_view race_label = "Rotu";
inline constexpr std::string_view choose_race = "Valitse rotu";
inline constexpr std::string_view name_label = "Hahmon nimi";
inline constexpr std::string_view player_label = "Pelaajan nimi";
inline constexpr std::string_view roll_button = "Heitä hahmo";
inline constexpr std::string_view rolls_heading = "Pöydän hahmot";
inline constexpr std::string_view no_rolls = "Ei vielä yhtään hahmoa.";
inline constexpr std::string_view unnamed = "nimetön";
inline constexpr std::string_view in_party = "seurueessa";
// The two menus' headings, over their races: the first volume's run from
// Adeveq to Gornox, the second's from Morstos to Zoc.
inline constexpr std::string_view group_ag = "Rodut A–G";
inline constexpr std::string_view group_ho = "Rodut M–Z";

// Why a roll was not made.
inline constexpr std::string_view bad_race = "Valitse rotu luettelosta.";
inline constexpr std::string_view bad_text = "Nimessä on merkkejä, joita ei voi käyttää.";
inline constexpr std::string_view too_long = "Nimessä saa olla enintään 60 merkkiä.";
inline constexpr std::string_view invisible_text = "Nimessä on näkymättömiä merkkejä, joita ei voi käyttää.";
inline constexpr std::string_view too_many_marks = "Yhdessä kirjaimessa saa olla enintään kaksi tarkkeen merkkiä.";
inline constexpr std::string_view unreadable_form = "Lomaketta ei voitu lukea. Yritä uudelleen.";
// "Liian monta heittoa minuutissa. Yritä uudelleen 40 sekunnin kuluttua."
inline constexpr std::string_view too_many_rolls = "Liian monta heittoa minuutissa.";
inline constexpr std::string_view try_again_in = "Yritä uudelleen ";
inline constexpr std::string_view seconds_later = " sekunnin kuluttua.";

// A roll's page.
inline constexpr std::string_view as_json = "JSON";
inline constexpr std::string_view as_text = "Tekstinä";
inline constexpr std::string_view back_to_table = "Takaisin pöytään";

// The game master's page.
inline constexpr std::string_view game_master_title = "Pelinjohtaja";
inline constexpr std::string_view players_address = "Pelaajien osoite";
inline constexpr std::string_view qr_name = "QR-koodi pelaajien osoitteeseen";
inline constexpr std::string_view party_heading = "Seurue";
inline constexpr std::string_view no_party = "Seurueessa ei ole ketään.";
inline constexpr std::string_view all_rolls_heading = "Kaikki heitot";
inline constexpr std::string_view player_column = "Pelaaja";
inline constexpr std::string_view name_column = "Nimi";
inline constexpr std::string_view race_column = "Rotu";
inline constexpr std::string_view seed_column = "Siemen";
inline constexpr std::string_view time_column = "Aika";
inline constexpr std::string_view action_column = "Seurue";
inline constexpr std::string_view taken_out = "pois seurueesta";
inline constexpr std::string_view take_out = "Ota pois seurueesta";
inline constexpr std::string_view put_back = "Palauta";
// A button's name for a screen reader, before the row's names.
inline constexpr std::string_view take_out_named = "Ota pois seurueesta: ";
inline constexpr std::string_view put_back_named = "Palauta seurueeseen: ";
inline constexpr std::string_view print_party = "Tulosta seurue";
inline constexpr std::string_view print_poster = "Tulosta juliste pöytään";
inline constexpr std::string_view party_json = "Seurue JSON-muodossa";
inline constexpr std::string_view more_in_party = "Seurueessa on yli 100 hahmoa: tulosteessa ja JSON-tiedostossa ovat uusimmat 100.";
inline constexpr std::string_view earlier_rolls = "Aiemmat heitot";
inline constexpr std::string_view newest_rolls = "Uusimmat heitot";
inline constexpr std::string_view print_summary = "Seurue yhdellä sivulla";
inline constexpr std::string_view new_players_address = "Uusi pelaajien osoite";
inline constexpr std::string_view new_players_address_note = "Vanha osoite lakkaa toimimasta.";
inline constexpr std::string_view fix_names = "Korjaa nimet";
inline constexpr std::string_view save_names = "Tallenna nimet";
inline constexpr std::string_view back_to_game_master = "Takaisin pelinjohtajan sivulle";

// The game master's own characters.
inline constexpr std::string_view npcs_heading = "Pelinjohtajan hahmot";
inline constexpr std::string_view npcs_title = "Pelinjohtajan hahmot";
inline constexpr std::string_view count_label = "Montako (1–20)";
inline constexpr std::string_view where_label = "Ehto, kuten --where (voi jättää tyhjäksi)";
inline constexpr std::string_view first_name_label = "Ensimmäisen nimi";
inline constexpr std::string_view order_button = "Heitä hahmot";
inline constexpr std::string_view no_npcs = "Ei vielä pelinjohtajan hahmoja tänä iltana.";
inline constexpr std::string_view print_npcs = "Tulosta hahmot";
inline constexpr std::string_view npcs_json = "Hahmot JSON-muodossa";
inline constexpr std::string_view add_to_party = "Lisää seurueeseen";
inline constexpr std::string_view bad_count = "Montako: kirjoita luku 1–20.";
inline constexpr std::string_view none_fits = "Yksikään hahmo ei sovi ehtoon.";
// Before a condition's fault, word for word as the command line says it.
inline constexpr std::string_view invalid_condition = "invalid condition: ";
// "Ehtoon sopi vain 2 hahmoa; pyydettiin 5."
inline constexpr std::string_view only_fit = "Ehtoon sopi vain ";
inline constexpr std::string_view only_fit_asked = " hahmoa; pyydettiin ";
inline constexpr std::string_view only_fit_end = ".";

// Evenings.
inline constexpr std::string_view new_evening = "Uusi ilta";
inline constexpr std::string_view new_evening_note = "Seurue ja pelaajien lista alkavat alusta; mikään heitto ei katoa.";
inline constexpr std::string_view earlier_evenings = "Aiemmat illat";
inline constexpr std::string_view evening = "Ilta";
inline constexpr std::string_view print_evening_party = "Tulosta illan seurue";
inline constexpr std::string_view evening_more = "Illasta näkyvät uusimmat 100 heittoa.";

// The party at a glance.
inline constexpr std::string_view summary_title = "Seurue yhdellä silmäyksellä";

// The poster on the table.
inline constexpr std::string_view poster_title = "Luo hahmosi";
inline constexpr std::string_view how_to_join = "Lue koodi puhelimen kameralla tai kirjoita osoite selaimeen, valitse rotu ja heitä hahmo.";

// The page that says what this server is, at /.
inline constexpr std::string_view front_title = "Pelipöydän hahmonluonti";
inline constexpr std::string_view front_text =
    "Tällä palvelimella pelipöydän pelaajat heittävät hahmonsa puhelimillaan, ja pelinjohtaja näkee jokaisen "
    "heiton ja tulostaa seurueen.";
inline constexpr std::string_view front_addresses =
    "Pelaajien ja pelinjohtajan osoitteet tulostuvat siihen päätteeseen, jossa palvelin käynnistettiin. "
    "Kysy pelaajien osoite pelinjohtajalta.";

// Pages of refusal: the heading, the reason by status, the way back.
inline constexpr std::string_view refused_heading = "Pyyntö hylättiin";
inline constexpr std::string_view bad_request = "Pyyntöä ei ymmärretty.";
inline constexpr std::string_view forbidden = "Lomake lähetettiin toiselta sivustolta, joten sitä ei otettu vastaan.";
inline constexpr std::string_view not_found = "Osoitteessa ei ole sivua. Tarkista osoite tai kysy se pelinjohtajalta.";
inline constexpr std::string_view wrong_method = "Tätä sivua ei voi käyttää näin.";
inline constexpr std::string_view too_large = "Pyyntö on liian suuri.";
inline constexpr std::string_view unknown_form = "Lomakkeen muotoa ei tunneta.";
inline constexpr std::string_view address_too_long = "Osoite on liian pitkä.";
inline constexpr std::string_view headers_too_large = "Pyynnön otsakkeet ovat liian suuret.";
inline constexpr std::string_view cannot_do = "Palvelin ei osaa tehdä tätä.";
inline constexpr std::string_view server_error = "Palvelimessa tapahtui virhe. Yritä hetken kuluttua uudelleen.";
inline constexpr std::string_view table_full = "Pöydällä on jo 10 000 hahmoa: uusia ei voi enää heittää.";
inline constexpr std::string_view busy = "Palvelin on juuri nyt kiireinen. Yritä hetken päästä uudelleen.";
inline constexpr std::string_view to_front_page = "Etusivulle";
// A request by a name the server doesn't answer to, and the ones it does.
inline constexpr std::string_view unknown_host =
    "Palvelin vastaa vain osoitteisiin, joissa se kuuntelee, eikä koneen nimeen tai muuhun nimeen: näin toinen "
    "sivusto ei pääse siihen selaimen kautta. Käytä jotakin näistä osoitteista:";

// What hahmot-web prints when it starts: the labels before the two
// addresses, the line for a loopback address before the command that lets
// the phones in, and how to stop.
inline constexpr std::string_view players_label = "Pelaajat: ";
inline constexpr std::string_view game_master_label = "Pelinjohtaja (älä jaa): ";
inline constexpr std::string_view loopback_only = "Puhelimet eivät tavoita tätä osoitetta. Jotta tavoittavat, käynnistä: ";
inline constexpr std::string_view how_to_stop = "Pysäytä palvelin painamalla Ctrl-C.";

}  // namespace hahmot::web::texts
