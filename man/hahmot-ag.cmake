# What hahmot-ag's man page says of its own, filled into man/hahmot-console.6.in
# (roff; a race's name in a command is its name in lower case).
set(FIRST_RACE Adeveq)
set(LAST_RACE Gornox)
set(RACE_COUNT 14)
set(RACE_COUNT_WORD fourteen)
set(BANNER_LETTERS [=[A\-G]=])
set(OTHER_PROGRAM hahmot-ho)
set(OTHER_FIRST_RACE Morstos)
set(OTHER_LAST_RACE Zoc)
set(OTHER_RACE_COUNT_WORD eleven)
set(RACES [=[Adeveq, Bez, Carh, Cer, Chrim, Corq, Crops, Eferqe, Elen, Flix, Gatra, Gax,
Gezziw and Gornox.]=])
set(MENU_LAST_LINES [=[ and
.RB \(lq "15 = Quit" \(rq]=])
set(MENU_LAST_CHOICES [=[A race's number rolls and prints that race's sheet; 15 clears the screen and
says goodbye with]=])
set(ZOX_TEXTS [=[Some races print a text of their own on the ZOX row: a Corq may
.RB \(lq "Osaa kutoa verkkoa" \(rq
(weave a web), an Eferqe may have
.RB \(lq "Molemmat k\(:adet hyvi\(:a!" \(rq
(both hands good) and a Flix
.RB \(lq "Jouset + \fIn\fP %" \(rq
(a bonus with bows).]=])
set(RACE_START [=[.RB ( "\-\-race gor"
is Gornox); a start that several names share is an error that lists them.]=])
set(PRINTED [=[A sheet, the statistics, the goodbye line, the help or the version was
printed.]=])
set(SEED_RACE Gax)
set(PARTY_RACE Carh)
set(PRINTER_RACE Bez)
set(STATS_RACE Gornox)
set(WHERE_RACE Gornox)
set(WHERE_WHO [=[Gornox strong and clever enough for a guard (2,499 of the 65,536
Gornox qualify)]=])
set(WHERE_CONDITION "VOIMA >= 30 and intellect >= 8")
set(RARE_RACE Flix)
set(RARE_CONDITION "NOX >= 20")
