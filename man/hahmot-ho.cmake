# What hahmot-ho's man page says of its own, filled into man/hahmot-console.6.in
# (roff; a race's name in a command is its name in lower case).
set(FIRST_RACE Morstos)
set(LAST_RACE Zoc)
set(RACE_COUNT 11)
set(RACE_COUNT_WORD eleven)
set(BANNER_LETTERS [=[H\-\(:O]=])
set(OTHER_PROGRAM hahmot-ag)
set(OTHER_FIRST_RACE Adeveq)
set(OTHER_LAST_RACE Gornox)
set(OTHER_RACE_COUNT_WORD fourteen)
set(RACES [=[Morstos, Ocif, Ortox, Qix, Rogs, Slort, Tyrek, Tyrq, Xiga, Xuljaf and Zoc.]=])
set(MENU_LAST_LINES [=[,
.RB \(lq "12 = Kiitokset & Quit" \(rq
and
.RB \(lq "13 = Quit" \(rq]=])
set(MENU_LAST_CHOICES [=[A race's number rolls and prints that race's sheet.
12 clears the screen and shows the thanks screen,
.RB \(lq Kiitokset \(rq
to all game masters and all players, then the goodbye line; 13 clears the
screen and says goodbye with]=])
set(ZOX_TEXTS [=[A Rogs has
.RB \(lq "Katso hy\(:okk\(:aykset! (s.24)" \(rq
on its ZOX row: its attacks are on page 24 of the rules.]=])
set(RACE_START [=[.RB ( "\-\-race xu"
is Xuljaf); a start that several names share, such as
.BR tyr ,
is an error that lists them.]=])
set(PRINTED [=[A sheet, the statistics, the thanks screen, the goodbye line, the help or
the version was printed.]=])
set(SEED_RACE Zoc)
set(PARTY_RACE Slort)
set(PRINTER_RACE Tyrq)
set(STATS_RACE Xiga)
set(WHERE_RACE Rogs)
set(WHERE_WHO "strong Rogs who had work")
set(WHERE_CONDITION "VOIMA >= 30 and not unemployed")
set(RARE_RACE Zoc)
set(RARE_CONDITION "ZOX >= 1000")
