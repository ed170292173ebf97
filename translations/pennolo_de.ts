<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CardResult</name>
    <message>
        <source>The hoist %1</source>
        <translation>Das Flaggensignal %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>CommitteeBoat</name>
    <message>
        <source>The race committee&apos;s boat</source>
        <translation>Das Startschiff der Wettfahrtleitung</translation>
    </message>
    <message>
        <source>No signal is flying.</source>
        <translation>Kein Signal ist gesetzt.</translation>
    </message>
    <message>
        <source>Flying: %1.</source>
        <translation>Gesetzt: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>ConfusionList</name>
    <message>
        <source>Flags most often mixed up</source>
        <translation>Am häufigsten verwechselte Flaggen</translation>
    </message>
    <message>
        <source>Asked %1, answered %2, once</source>
        <translation>Gefragt %1, geantwortet %2, einmal</translation>
    </message>
    <message>
        <source>Asked %1, answered %2, %3 times</source>
        <translation>Gefragt %1, geantwortet %2, %3-mal</translation>
    </message>
    <message>
        <source>Nothing mixed up yet.</source>
        <translation>Noch nichts verwechselt.</translation>
    </message>
    <message>
        <source>Asked: %1</source>
        <translation>Gefragt: %1</translation>
    </message>
    <message>
        <source>Answered: %1</source>
        <translation>Geantwortet: %1</translation>
    </message>
</context>
<context>
    <name>ContrastPage</name>
    <message>
        <source>Contrast round</source>
        <translation>Kontrastrunde</translation>
    </message>
    <message>
        <source>The dashed line goes round the part where the two flags differ.</source>
        <translation>Die gestrichelte Linie umrandet den Teil, in dem sich die beiden Flaggen unterscheiden.</translation>
    </message>
    <message>
        <source>Ho&amp;me</source>
        <translation>&amp;Startseite</translation>
    </message>
    <message>
        <source>Which flag is this?</source>
        <translation>Welche Flagge ist das?</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Nächste Frage</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Noch einmal</translation>
    </message>
    <message>
        <source>Another contrast round on the same pairs</source>
        <translation>Eine weitere Kontrastrunde mit denselben Paaren</translation>
    </message>
    <message>
        <source>Pair %1 of %2: look at what tells them apart</source>
        <translation>Paar %1 von %2: Sehen Sie sich an, was sie unterscheidet</translation>
    </message>
    <message>
        <source>Look at what tells them apart</source>
        <translation>Sehen Sie sich an, was sie unterscheidet</translation>
    </message>
    <message>
        <source>&amp;Start the questions</source>
        <translation>&amp;Fragen beginnen</translation>
    </message>
    <message>
        <source>Next &amp;pair</source>
        <translation>Nächstes &amp;Paar</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Frage %1 von %2</translation>
    </message>
    <message>
        <source>The flag asked about</source>
        <translation>Die gefragte Flagge</translation>
    </message>
    <message>
        <source>✓ Right: %1.</source>
        <translation>✓ Richtig: %1.</translation>
    </message>
    <message>
        <source>✗ It is %1, not %2. %3</source>
        <translation>✗ Das ist %1, nicht %2. %3</translation>
    </message>
    <message>
        <source>This answer could not be saved: %1</source>
        <translation>Diese Antwort konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>&amp;See the result</source>
        <translation>&amp;Ergebnis ansehen</translation>
    </message>
    <message>
        <source>%1 of %2 told apart right.</source>
        <translation>%1 von %2 richtig unterschieden.</translation>
    </message>
</context>
<context>
    <name>DayChart</name>
    <message>
        <source>Answers per day over the last %1 days</source>
        <translation>Antworten pro Tag in den letzten %1 Tagen</translation>
    </message>
    <message>
        <source>%1 answers in all, %2 of them right; at most %3 on one day</source>
        <translation>%1 Antworten insgesamt, davon %2 richtig; höchstens %3 an einem Tag</translation>
    </message>
    <message>
        <source>All answers</source>
        <translation>Alle Antworten</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Richtige Antworten</translation>
    </message>
</context>
<context>
    <name>ExamSheet</name>
    <message>
        <source>Your answers</source>
        <translation>Ihre Antworten</translation>
    </message>
    <message>
        <source>Identity of the sending station</source>
        <translation>Kennung der sendenden Station</translation>
    </message>
    <message>
        <source>&amp;Identity (after DE):</source>
        <translation>&amp;Kennung (nach DE):</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>Group &amp;%1:</source>
        <translation>Gruppe &amp;%1:</translation>
    </message>
    <message>
        <source>Code group %1</source>
        <translation>Codegruppe %1</translation>
    </message>
    <message>
        <source>Meaning of code group %1</source>
        <translation>Bedeutung der Codegruppe %1</translation>
    </message>
    <message>
        <source>Code group %1:</source>
        <translation>Codegruppe %1:</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Abschließen</translation>
    </message>
    <message>
        <source>Finish the exam</source>
        <translation>Die Prüfung abschließen</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Result of the exam, part by part</source>
        <translation>Ergebnis der Prüfung, Teil für Teil</translation>
    </message>
    <message>
        <source>Score of the exam</source>
        <translation>Punktzahl der Prüfung</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Choose its meaning</source>
        <translation>Bedeutung wählen</translation>
    </message>
    <message numerus="yes">
        <source>%n of your answers are still empty, and an empty answer scores nothing. Finish the exam now?</source>
        <translation>
            <numerusform>%n Ihrer Antworten ist noch leer, und eine leere Antwort bringt keine Punkte. Die Prüfung jetzt beenden?</numerusform>
            <numerusform>%n Ihrer Antworten sind noch leer, und eine leere Antwort bringt keine Punkte. Die Prüfung jetzt beenden?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Finish now</source>
        <translation>Jetzt &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Go back to the answers</source>
        <translation>&amp;Zurück zu den Antworten</translation>
    </message>
    <message>
        <source>%1 %2 not typed</source>
        <translation>%1 %2 nicht eingegeben</translation>
    </message>
    <message>
        <source>%1 %2 out of place</source>
        <translation>%1 %2 an falscher Stelle</translation>
    </message>
    <message>
        <source>%1 %2 read as %3</source>
        <translation>%1 %2 gelesen als %3</translation>
    </message>
    <message numerus="yes">
        <source>%n extra character(s) typed</source>
        <translation>
            <numerusform>%n überzähliges Zeichen eingegeben</numerusform>
            <numerusform>%n überzählige Zeichen eingegeben</numerusform>
        </translation>
    </message>
    <message>
        <source>The meaning of code group %1</source>
        <translation>Die Bedeutung der Codegruppe %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ExamWindow</name>
    <message>
        <source>Pennolo exam</source>
        <translation>Pennolo – Prüfung</translation>
    </message>
    <message>
        <source>Exam</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Every question of the set, in a random order, with nothing told until the end. Answers count towards your schedule.</source>
        <translation>Alle Fragen der Reihe in zufälliger Folge, ohne Rückmeldung bis zum Schluss. Die Antworten zählen für Ihren Wiederholungsplan.</translation>
    </message>
    <message>
        <source>Set of questions</source>
        <translation>Fragenreihe</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Zeitlimit</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>&amp;Time limit:</source>
        <translation>&amp;Zeitlimit:</translation>
    </message>
    <message>
        <source>&amp;Start exam</source>
        <translation>Prüfung &amp;beginnen</translation>
    </message>
    <message>
        <source>Start the exam</source>
        <translation>Die Prüfung beginnen</translation>
    </message>
    <message>
        <source>&amp;Finish now</source>
        <translation>Jetzt &amp;beenden</translation>
    </message>
    <message>
        <source>Finish the exam now, leaving the rest unanswered</source>
        <translation>Die Prüfung jetzt beenden und den Rest unbeantwortet lassen</translation>
    </message>
    <message>
        <source>&amp;Retake the missed ones</source>
        <translation>Die verfehlten &amp;wiederholen</translation>
    </message>
    <message>
        <source>Retake the missed ones</source>
        <translation>Die verfehlten wiederholen</translation>
    </message>
    <message>
        <source>&amp;New exam</source>
        <translation>&amp;Neue Prüfung</translation>
    </message>
    <message>
        <source>Choose a new exam</source>
        <translation>Eine neue Prüfung wählen</translation>
    </message>
    <message>
        <source>Nothing was missed in the last exam.</source>
        <translation>In der letzten Prüfung wurde nichts verfehlt.</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Verbleibende Zeit: %1</translation>
    </message>
    <message>
        <source>Question %1 of %2 · %3</source>
        <translation>Frage %1 von %2 · %3</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%1 von %2 richtig</translation>
    </message>
    <message>
        <source>Time taken: %1</source>
        <translation>Benötigte Zeit: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (one question)</source>
        <translation>%1 (eine Frage)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n questions)</source>
        <translation>
            <numerusform>%1 (%n Frage)</numerusform>
            <numerusform>%1 (%n Fragen)</numerusform>
        </translation>
    </message>
    <message>
        <source>Time taken: %1 (the time ran out)</source>
        <translation>Benötigte Zeit: %1 (die Zeit ist abgelaufen)</translation>
    </message>
    <message>
        <source>One answer could not be saved. %1</source>
        <translation>Eine Antwort konnte nicht gespeichert werden. %1</translation>
    </message>
    <message numerus="yes">
        <source>%n answers could not be saved. %1</source>
        <translation>
            <numerusform>%n Antwort konnte nicht gespeichert werden. %1</numerusform>
            <numerusform>%n Antworten konnten nicht gespeichert werden. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Exam number</source>
        <translation>Prüfungsnummer</translation>
    </message>
    <message>
        <source>a new one</source>
        <translation>eine neue</translation>
    </message>
    <message>
        <source>E&amp;xam number:</source>
        <translation>Prü&amp;fungsnummer:</translation>
    </message>
    <message>
        <source>Leave it empty for a new exam, or type one from an earlier result to sit the same exam again.</source>
        <translation>Lassen Sie es leer für eine neue Prüfung, oder geben Sie die Nummer eines früheren Ergebnisses ein, um dieselbe Prüfung noch einmal abzulegen.</translation>
    </message>
    <message>
        <source>%1: the course&apos;s exam (%2 questions)</source>
        <translation>%1: die Prüfung des Kurses (%2 Fragen)</translation>
    </message>
    <message>
        <source>Substitutes: make and read hoists (%1 questions)</source>
        <translation>Hilfsstander: Flaggensignale setzen und lesen (%1 Fragen)</translation>
    </message>
    <message>
        <source>The hoists are asked in the hoist drill&apos;s window.</source>
        <translation>Die Flaggensignale werden im Fenster der Übung mit Flaggensignalen abgefragt.</translation>
    </message>
    <message>
        <source>Every question of the course &quot;%1&quot;, each in the direction the course asks it.</source>
        <translation>Alle Fragen des Kurses „%1“, jede in der Richtung, in der der Kurs sie stellt.</translation>
    </message>
    <message numerus="yes">
        <source>⚠ %n answer(s) of this exam could not be saved so far. %1</source>
        <translation>
            <numerusform>⚠ %n Antwort dieser Prüfung konnte bisher nicht gespeichert werden. %1</numerusform>
            <numerusform>⚠ %n Antworten dieser Prüfung konnten bisher nicht gespeichert werden. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · exam number %2: type it in to sit the same exam again.</source>
        <translation>%1 · Prüfungsnummer %2: Geben Sie sie ein, um dieselbe Prüfung noch einmal abzulegen.</translation>
    </message>
    <message>
        <source>End the exam?</source>
        <translation>Die Prüfung beenden?</translation>
    </message>
    <message>
        <source>End the exam now? The questions not yet answered count as missed.</source>
        <translation>Die Prüfung jetzt beenden? Noch nicht beantwortete Fragen zählen als verfehlt.</translation>
    </message>
    <message>
        <source>&amp;End the exam</source>
        <translation>Prüfung &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Go on</source>
        <translation>&amp;Weitermachen</translation>
    </message>
    <message>
        <source>S&amp;et:</source>
        <translation>&amp;Reihe:</translation>
    </message>
    <message>
        <source>✓ Passed: the pass mark is %1 of %2 right (%3 %).</source>
        <translation>✓ Bestanden: Zum Bestehen sind %1 von %2 Antworten richtig nötig (%3 %).</translation>
    </message>
    <message>
        <source>✗ Not passed: the pass mark is %1 of %2 right (%3 %).</source>
        <translation>✗ Nicht bestanden: Zum Bestehen sind %1 von %2 Antworten richtig nötig (%3 %).</translation>
    </message>
    <message>
        <source>The exam under way ends here, without its result; the answers given so far are kept.</source>
        <translation>Die laufende Prüfung endet hier ohne Ergebnis; die bisher gegebenen Antworten bleiben gespeichert.</translation>
    </message>
    <message>
        <source>Ho&amp;me</source>
        <translation>&amp;Startseite</translation>
    </message>
    <message>
        <source>Count s&amp;low answers as wrong</source>
        <translation>&amp;Langsame Antworten als falsch zählen</translation>
    </message>
    <message>
        <source>A right answer slower than its limit scores nothing and is practised again soon.</source>
        <translation>Eine richtige Antwort, die langsamer als ihre Grenze ist, zählt nicht und wird bald wieder geübt.</translation>
    </message>
</context>
<context>
    <name>FeedbackView</name>
    <message>
        <source>Pressed the wrong one? %1 takes the answer back.</source>
        <translation>Falsche Taste erwischt? %1 nimmt die Antwort zurück.</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Nächste Frage</translation>
    </message>
    <message>
        <source>A new flag: have a good look before it is asked.</source>
        <translation>Eine neue Flagge: Sehen Sie sie sich gut an, bevor sie abgefragt wird.</translation>
    </message>
    <message>
        <source>A new signal: have a good look before it is asked.</source>
        <translation>Ein neues Signal: Sehen Sie es sich gut an, bevor es abgefragt wird.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>&amp;Ask me</source>
        <translation>&amp;Abfragen</translation>
    </message>
    <message>
        <source>Ask the question</source>
        <translation>Die Frage stellen</translation>
    </message>
    <message>
        <source>✓ Right!</source>
        <translation>✓ Richtig!</translation>
    </message>
    <message>
        <source>✗ Not quite: compare the two.</source>
        <translation>✗ Nicht ganz: Vergleichen Sie beide.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>✗ You answered</source>
        <translation>✗ Ihre Antwort</translation>
    </message>
    <message>
        <source>✓ The answer</source>
        <translation>✓ Die richtige Antwort</translation>
    </message>
    <message>
        <source>✓ Right, but slow: %1 s</source>
        <translation>✓ Richtig, aber langsam: %1 s</translation>
    </message>
</context>
<context>
    <name>FlagLayouts</name>
    <message>
        <source>A pennant in three upright bands: light, dark, light.</source>
        <translation>Ein Wimpel in drei senkrechten Streifen: hell, dunkel, hell.</translation>
    </message>
    <message>
        <source>A white pennant with a dark disc near the hoist.</source>
        <translation>Ein weißer Wimpel mit einer dunklen Scheibe nahe der Mastseite.</translation>
    </message>
    <message>
        <source>A dark pennant with a white disc near the hoist.</source>
        <translation>Ein dunkler Wimpel mit einer weißen Scheibe nahe der Mastseite.</translation>
    </message>
    <message>
        <source>A pennant in three upright bands: dark, white, dark.</source>
        <translation>Ein Wimpel in drei senkrechten Streifen: dunkel, weiß, dunkel.</translation>
    </message>
    <message>
        <source>A dark pennant with a white cross near the hoist.</source>
        <translation>Ein dunkler Wimpel mit einem weißen Kreuz nahe der Mastseite.</translation>
    </message>
    <message>
        <source>A pennant in two upright halves: light at the hoist, dark at the fly.</source>
        <translation>Ein Wimpel in zwei senkrechten Hälften: hell an der Mastseite, dunkel am fliegenden Ende.</translation>
    </message>
    <message>
        <source>A pennant in two horizontal halves: black above, white below.</source>
        <translation>Ein Wimpel in zwei waagerechten Hälften: oben schwarz, unten weiß.</translation>
    </message>
    <message>
        <source>A pennant in two horizontal halves: light above, dark below.</source>
        <translation>Ein Wimpel in zwei waagerechten Hälften: oben hell, unten dunkel.</translation>
    </message>
    <message>
        <source>A white pennant with a dark cross near the hoist.</source>
        <translation>Ein weißer Wimpel mit einem dunklen Kreuz nahe der Mastseite.</translation>
    </message>
    <message>
        <source>A pennant in quarters: white and black above, dark and light below.</source>
        <translation>Ein geviertelter Wimpel: oben weiß und schwarz, unten dunkel und hell.</translation>
    </message>
    <message>
        <source>Swallow-tailed, in two upright halves: white at the hoist, dark at the fly.</source>
        <translation>Mit Schwalbenschwanz, in zwei senkrechten Hälften: weiß an der Mastseite, dunkel am fliegenden Ende.</translation>
    </message>
    <message>
        <source>Swallow-tailed and plain dark; to some eyes nearly black.</source>
        <translation>Mit Schwalbenschwanz, einfarbig dunkel; für manche Augen fast schwarz.</translation>
    </message>
    <message>
        <source>Five horizontal stripes: dark, white, dark, white, dark.</source>
        <translation>Fünf waagerechte Streifen: dunkel, weiß, dunkel, weiß, dunkel.</translation>
    </message>
    <message>
        <source>Three horizontal bands: light, a broad dark band, light.</source>
        <translation>Drei waagerechte Streifen: hell, ein breiter dunkler Streifen, hell.</translation>
    </message>
    <message>
        <source>Two horizontal halves, both dark, told apart by hue alone: no cue of lightness is left.</source>
        <translation>Zwei waagerechte Hälften, beide dunkel, nur am Farbton zu unterscheiden: die Helligkeit gibt keinen Hinweis.</translation>
    </message>
    <message>
        <source>White, with a dark diamond whose corners touch the middle of each edge.</source>
        <translation>Weiß, mit einer dunklen Raute, deren Ecken die Mitte jeder Kante berühren.</translation>
    </message>
    <message>
        <source>Six upright stripes, light and dark in turn, light at the hoist.</source>
        <translation>Sechs senkrechte Streifen, abwechselnd hell und dunkel, hell an der Mastseite.</translation>
    </message>
    <message>
        <source>Two upright halves: white at the hoist, dark at the fly. Like K, but the hoist half is whiter.</source>
        <translation>Zwei senkrechte Hälften: weiß an der Mastseite, dunkel am fliegenden Ende. Wie K, aber die Hälfte an der Mastseite ist weißer.</translation>
    </message>
    <message>
        <source>Light, with a black disc in the middle.</source>
        <translation>Hell, mit einer schwarzen Scheibe in der Mitte.</translation>
    </message>
    <message>
        <source>Three equal horizontal bands: dark, white, dark.</source>
        <translation>Drei gleich breite waagerechte Streifen: dunkel, weiß, dunkel.</translation>
    </message>
    <message>
        <source>Two upright halves: light at the hoist, dark at the fly. Like H, but the hoist half is a little darker.</source>
        <translation>Zwei senkrechte Hälften: hell an der Mastseite, dunkel am fliegenden Ende. Wie H, aber die Hälfte an der Mastseite ist etwas dunkler.</translation>
    </message>
    <message>
        <source>Quarters, light and black: light at the upper hoist and the lower fly.</source>
        <translation>Geviertelt, hell und schwarz: hell oben an der Mastseite und unten am fliegenden Ende.</translation>
    </message>
    <message>
        <source>Dark, with a white diagonal cross from corner to corner.</source>
        <translation>Dunkel, mit einem weißen Schrägkreuz von Ecke zu Ecke.</translation>
    </message>
    <message>
        <source>Chequered, four by four, dark and white, dark at the upper hoist.</source>
        <translation>Schachbrettartig, vier mal vier, dunkel und weiß, dunkel oben an der Mastseite.</translation>
    </message>
    <message>
        <source>Cut diagonally from the upper hoist corner to the lower fly corner: light below, dark above.</source>
        <translation>Schräg geteilt von der oberen Ecke an der Mastseite zur unteren Ecke am fliegenden Ende: unten hell, oben dunkel.</translation>
    </message>
    <message>
        <source>A dark field with a white rectangle in the middle.</source>
        <translation>Ein dunkles Feld mit einem weißen Rechteck in der Mitte.</translation>
    </message>
    <message>
        <source>Plain light, with no pattern.</source>
        <translation>Einfarbig hell, ohne Muster.</translation>
    </message>
    <message>
        <source>Dark, with a light upright cross through the middle.</source>
        <translation>Dunkel, mit einem hellen aufrechten Kreuz durch die Mitte.</translation>
    </message>
    <message>
        <source>A white field with a dark rectangle in the middle.</source>
        <translation>Ein weißes Feld mit einem dunklen Rechteck in der Mitte.</translation>
    </message>
    <message>
        <source>Three upright bands: dark, white, dark.</source>
        <translation>Drei senkrechte Streifen: dunkel, weiß, dunkel.</translation>
    </message>
    <message>
        <source>Quarters, dark and white: dark at the upper hoist and the lower fly.</source>
        <translation>Geviertelt, dunkel und weiß: dunkel oben an der Mastseite und unten am fliegenden Ende.</translation>
    </message>
    <message>
        <source>White, with a dark diagonal cross from corner to corner.</source>
        <translation>Weiß, mit einem dunklen Schrägkreuz von Ecke zu Ecke.</translation>
    </message>
    <message>
        <source>A dark border, a white frame inside it and a dark centre.</source>
        <translation>Ein dunkler Rand, darin ein weißer Rahmen und eine dunkle Mitte.</translation>
    </message>
    <message>
        <source>White, with a dark upright cross through the middle.</source>
        <translation>Weiß, mit einem dunklen aufrechten Kreuz durch die Mitte.</translation>
    </message>
    <message>
        <source>Diagonal stripes, light and dark in turn.</source>
        <translation>Schräge Streifen, abwechselnd hell und dunkel.</translation>
    </message>
    <message>
        <source>Four triangles meeting in the middle: black at the hoist, light at the top, dark at the fly and at the bottom.</source>
        <translation>Vier Dreiecke, die sich in der Mitte treffen: schwarz an der Mastseite, hell oben, dunkel am fliegenden Ende und unten.</translation>
    </message>
    <message>
        <source>A triangular pennant, dark, with a light triangle at the hoist.</source>
        <translation>Ein dreieckiger Wimpel, dunkel, mit einem hellen Dreieck an der Mastseite.</translation>
    </message>
    <message>
        <source>A triangular pennant in two upright halves: dark at the hoist, white at the point.</source>
        <translation>Ein dreieckiger Wimpel in zwei senkrechten Hälften: dunkel an der Mastseite, weiß an der Spitze.</translation>
    </message>
    <message>
        <source>A triangular pennant in three horizontal bands: white, black, white.</source>
        <translation>Ein dreieckiger Wimpel in drei waagerechten Streifen: weiß, schwarz, weiß.</translation>
    </message>
    <message>
        <source>A pennant in five upright stripes: dark, white, dark, white, dark.</source>
        <translation>Ein Wimpel in fünf senkrechten Streifen: dunkel, weiß, dunkel, weiß, dunkel.</translation>
    </message>
</context>
<context>
    <name>FlagPicture</name>
    <message>
        <source>No flag</source>
        <translation>Keine Flagge</translation>
    </message>
    <message>
        <source>A picture of a flag</source>
        <translation>Das Bild einer Flagge</translation>
    </message>
    <message>
        <source>A picture of a hoist of %1 flags</source>
        <translation>Das Bild eines Signals aus %1 Flaggen</translation>
    </message>
</context>
<context>
    <name>FlagTable</name>
    <message>
        <source>Numeral pennant %1</source>
        <translation>Zahlenwimpel %1</translation>
    </message>
    <message>
        <source>Flag %1, %2</source>
        <translation>Flagge %1, %2</translation>
    </message>
    <message>
        <source>Code and answering pennant</source>
        <translation>Signalbuch- und Antwortwimpel</translation>
    </message>
    <message>
        <source>No special meaning.</source>
        <translation>Keine besondere Bedeutung.</translation>
    </message>
    <message>
        <source>I have a diver down; keep well clear at slow speed.</source>
        <translation>Ich habe Taucher unten; halten Sie gut frei und fahren Sie langsam.</translation>
    </message>
    <message>
        <source>I am taking in, or discharging, or carrying dangerous goods.</source>
        <translation>Ich lade, lösche oder befördere gefährliche Güter.</translation>
    </message>
    <message>
        <source>Yes (affirmative or &apos;Significance of previous group should be read in affirmative&apos;).</source>
        <translation>Ja (bejahend, oder „Die vorige Gruppe ist bejahend zu lesen“).</translation>
    </message>
    <message>
        <source>Keep clear of me; I am manoeuvring with difficulty.</source>
        <translation>Halten Sie sich von mir frei; ich bin manövrierbehindert.</translation>
    </message>
    <message>
        <source>I am altering my course to starboard.</source>
        <translation>Ich ändere meinen Kurs nach Steuerbord.</translation>
    </message>
    <message>
        <source>I am disabled; communicate with me.</source>
        <translation>Ich bin manövrierunfähig; treten Sie mit mir in Verbindung.</translation>
    </message>
    <message>
        <source>I require a pilot (Fishing boat operating in close proximity: &apos;I am hauling nets&apos;).</source>
        <translation>Ich brauche einen Lotsen (Fischereifahrzeug dicht bei anderen: „Ich hole Netze ein“).</translation>
    </message>
    <message>
        <source>I have a pilot on board.</source>
        <translation>Ich habe einen Lotsen an Bord.</translation>
    </message>
    <message>
        <source>I am altering my course to port.</source>
        <translation>Ich ändere meinen Kurs nach Backbord.</translation>
    </message>
    <message>
        <source>I am on fire and have dangerous cargo on board: keep well clear of me.</source>
        <translation>Ich habe Feuer und gefährliche Ladung an Bord: halten Sie sich gut von mir frei.</translation>
    </message>
    <message>
        <source>I wish to communicate with you.</source>
        <translation>Ich möchte mit Ihnen in Verbindung treten.</translation>
    </message>
    <message>
        <source>You should stop your vessel immediately.</source>
        <translation>Sie sollten Ihr Fahrzeug sofort stoppen.</translation>
    </message>
    <message>
        <source>My vessel is stopped and making no way through the water.</source>
        <translation>Mein Fahrzeug ist gestoppt und macht keine Fahrt durchs Wasser.</translation>
    </message>
    <message>
        <source>No (negative or &apos;Significance of previous group should be read in negative&apos;).</source>
        <translation>Nein (verneinend, oder „Die vorige Gruppe ist verneinend zu lesen“).</translation>
    </message>
    <message>
        <source>Man overboard.</source>
        <translation>Mensch über Bord.</translation>
    </message>
    <message>
        <source>In harbour: all aboard -- vessel is about to leave.</source>
        <translation>Im Hafen: alle an Bord; das Fahrzeug läuft gleich aus.</translation>
    </message>
    <message>
        <source>My vessel is healthy and I request free pratique.</source>
        <translation>Mein Fahrzeug ist gesund, und ich bitte um freien Verkehr.</translation>
    </message>
    <message>
        <source>No single-letter meaning.</source>
        <translation>Keine Bedeutung als Einzelbuchstabe.</translation>
    </message>
    <message>
        <source>I am operating astern propulsion.</source>
        <translation>Meine Maschine geht rückwärts.</translation>
    </message>
    <message>
        <source>Keep clear of me; I am engaged in pair trawling.</source>
        <translation>Halten Sie sich von mir frei; ich fische mit Gespannschleppnetz.</translation>
    </message>
    <message>
        <source>You are running into danger.</source>
        <translation>Sie begeben sich in Gefahr.</translation>
    </message>
    <message>
        <source>I require assistance.</source>
        <translation>Ich brauche Hilfe.</translation>
    </message>
    <message>
        <source>I require medical assistance.</source>
        <translation>Ich brauche ärztliche Hilfe.</translation>
    </message>
    <message>
        <source>Stop carrying out your intentions and watch for my signals.</source>
        <translation>Führen Sie Ihre Absichten nicht weiter aus und achten Sie auf meine Signale.</translation>
    </message>
    <message>
        <source>I am dragging my anchor.</source>
        <translation>Mein Anker hält nicht.</translation>
    </message>
    <message>
        <source>I require a tug.  By a fishing boat: &apos;I am shooting nets&apos;.</source>
        <translation>Ich brauche einen Schlepper. Von einem Fischereifahrzeug: „Ich setze Netze aus“.</translation>
    </message>
    <message>
        <source>(Also full stop or decimal point.) </source>
        <translation>(Auch Schlusspunkt oder Dezimalzeichen.) </translation>
    </message>
</context>
<context>
    <name>FlashPage</name>
    <message>
        <source>Clear</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Flying in the wind</source>
        <translation>Im Wind wehend</translation>
    </message>
    <message>
        <source>Seen from the other side</source>
        <translation>Von der anderen Seite gesehen</translation>
    </message>
    <message>
        <source>Small and far away</source>
        <translation>Klein und weit entfernt</translation>
    </message>
    <message>
        <source>Against the light</source>
        <translation>Im Gegenlicht</translation>
    </message>
    <message>
        <source>At dusk</source>
        <translation>In der Dämmerung</translation>
    </message>
    <message>
        <source>Single flags</source>
        <translation>Einzelne Flaggen</translation>
    </message>
    <message>
        <source>Two-flag hoists</source>
        <translation>Zweiflaggensignale</translation>
    </message>
    <message>
        <source>Both, each timed on its own</source>
        <translation>Beides, jedes mit eigener Zeitmessung</translation>
    </message>
    <message>
        <source>Pennolo flash round</source>
        <translation>Pennolo – Blitzrunde</translation>
    </message>
    <message>
        <source>Each flag or hoist is shown for a moment and then covered. Type its key, or the signal&apos;s two letters, as soon as you know it. After three right answers in a row the next picture shows for less time, after a wrong one for longer, until the round finds the shortest glimpse at which you still know four in five. A round takes sixty pictures or two minutes.</source>
        <translation>Jede Flagge und jedes Flaggensignal erscheint einen Augenblick lang und wird dann verdeckt. Tippen Sie seine Taste oder die beiden Buchstaben des Signals, sobald Sie es erkennen. Nach drei richtigen Antworten in Folge erscheint das nächste Bild kürzer, nach einer falschen länger, bis die Runde den kürzesten Blick findet, bei dem Sie noch vier von fünf erkennen. Eine Runde umfasst sechzig Bilder oder dauert zwei Minuten.</translation>
    </message>
    <message>
        <source>What the round shows</source>
        <translation>Was die Runde zeigt</translation>
    </message>
    <message>
        <source>Mixed: a different way for each picture</source>
        <translation>Gemischt: für jedes Bild eine andere Sicht</translation>
    </message>
    <message>
        <source>How the flags are seen</source>
        <translation>Wie die Flaggen zu sehen sind</translation>
    </message>
    <message>
        <source>S&amp;een:</source>
        <translation>Si&amp;cht:</translation>
    </message>
    <message>
        <source>Ho&amp;me</source>
        <translation>&amp;Startseite</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Beginnen</translation>
    </message>
    <message>
        <source>Start the flash round</source>
        <translation>Die Blitzrunde beginnen</translation>
    </message>
    <message>
        <source>The picture, shown for a moment and then covered</source>
        <translation>Das Bild, einen Augenblick lang gezeigt und dann verdeckt</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Stop the round</source>
        <translation>Die Runde abbrechen</translation>
    </message>
    <message>
        <source>Your answers, each with the time its picture was shown</source>
        <translation>Ihre Antworten, jede mit der Zeit, die ihr Bild zu sehen war</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Noch einmal</translation>
    </message>
    <message>
        <source>Another flash round</source>
        <translation>Noch eine Blitzrunde</translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Bild %1 von %2</translation>
    </message>
    <message>
        <source>Type the signal&apos;s two letters.</source>
        <translation>Tippen Sie die beiden Buchstaben des Signals.</translation>
    </message>
    <message>
        <source>Type the flag&apos;s key.</source>
        <translation>Tippen Sie die Taste der Flagge.</translation>
    </message>
    <message>
        <source>Shown for %1 ms.</source>
        <translation>%1 ms lang gezeigt.</translation>
    </message>
    <message>
        <source>✓ Right: %1. %2</source>
        <translation>✓ Richtig: %1. %2</translation>
    </message>
    <message>
        <source>✗ It was %1, not %2. %3</source>
        <translation>✗ Das war %1, nicht %2. %3</translation>
    </message>
    <message>
        <source>This answer could not be saved: %1</source>
        <translation>Diese Antwort konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Single flags: you know four in five at a glimpse of %1 ms.</source>
        <translation>Einzelne Flaggen: Sie erkennen vier von fünf bei einem Blick von %1 ms.</translation>
    </message>
    <message>
        <source>Two-flag hoists: you know four in five at a glimpse of %1 ms.</source>
        <translation>Zweiflaggensignale: Sie erkennen vier von fünf bei einem Blick von %1 ms.</translation>
    </message>
    <message>
        <source>%1, shown for %2 ms</source>
        <translation>%1, %2 ms lang gezeigt</translation>
    </message>
    <message>
        <source>The flash round under way stops without its threshold; the answers given so far stay in your progress.</source>
        <translation>Die laufende Blitzrunde endet ohne ihre Schwelle; die bisher gegebenen Antworten bleiben in Ihrem Fortschritt.</translation>
    </message>
    <message>
        <source>&amp;Stop the round</source>
        <translation>Runde &amp;abbrechen</translation>
    </message>
    <message>
        <source>&amp;Go on</source>
        <translation>&amp;Weitermachen</translation>
    </message>
    <message>
        <source>S&amp;how:</source>
        <translation>&amp;Zeigen:</translation>
    </message>
    <message>
        <source>Single flags: the display time did not settle (it turned fewer than six times between shorter and longer).</source>
        <translation>Einzelne Flaggen: Die Anzeigedauer hat sich nicht eingependelt (sie wechselte weniger als sechsmal zwischen kürzer und länger).</translation>
    </message>
    <message>
        <source>Two-flag hoists: the display time did not settle (it turned fewer than six times between shorter and longer).</source>
        <translation>Zweiflaggensignale: Die Anzeigedauer hat sich nicht eingependelt (sie wechselte weniger als sechsmal zwischen kürzer und länger).</translation>
    </message>
    <message>
        <source>%1 (%2), shown for %3 ms</source>
        <translation>%1 (%2), %3 ms lang gezeigt</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>The flag board and the two-flag signals</source>
        <translation>Die Flaggentafel und die Zweiflaggensignale</translation>
    </message>
    <message>
        <source>The home, courses and readiness</source>
        <translation>Die Startseite, Kurse und Bereitschaft</translation>
    </message>
    <message>
        <source>Practice and how reviews are spaced</source>
        <translation>Das Training und wie Wiederholungen verteilt werden</translation>
    </message>
    <message>
        <source>Progress and exams</source>
        <translation>Fortschritt und Prüfungen</translation>
    </message>
    <message>
        <source>The signal lamp and printing</source>
        <translation>Die Signallampe und das Drucken</translation>
    </message>
    <message>
        <source>Hoists and substitutes</source>
        <translation>Flaggensignale und Hilfsstander</translation>
    </message>
    <message>
        <source>Settings, Preferences and your files</source>
        <translation>Einstellungen und Ihre Dateien</translation>
    </message>
    <message>
        <source>Pennolo guide</source>
        <translation>Pennolo-Anleitung</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Guide page</source>
        <translation>Seite der Anleitung</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>S&amp;uchen:</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Zu suchender Text</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorheriger</translation>
    </message>
    <message>
        <source>Find the previous one</source>
        <translation>Den vorherigen suchen</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Find the next one</source>
        <translation>Den nächsten suchen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 – Pennolo guide</source>
        <translation>%1 – Pennolo-Anleitung</translation>
    </message>
    <message>
        <source>Went round the guide.</source>
        <translation>Die Suche hat die Anleitung einmal durchlaufen.</translation>
    </message>
    <message>
        <source>Found on the page “%1”.</source>
        <translation>Gefunden auf der Seite „%1“.</translation>
    </message>
    <message>
        <source>Not found in the guide.</source>
        <translation>In der Anleitung nicht gefunden.</translation>
    </message>
    <message>
        <source>Sending Morse with the key</source>
        <translation>Morsezeichen mit der Taste geben</translation>
    </message>
    <message>
        <source>Racing signals</source>
        <translation>Wettfahrtsignale</translation>
    </message>
    <message>
        <source>Flags you mix up, and colour vision</source>
        <translation>Flaggen, die Sie verwechseln, und das Farbensehen</translation>
    </message>
    <message>
        <source>As seen with protanopia (simulated)</source>
        <translation>So, wie ein Mensch mit Protanopie sie sieht (simuliert)</translation>
    </message>
    <message>
        <source>As seen with deuteranopia (simulated)</source>
        <translation>So, wie ein Mensch mit Deuteranopie sie sieht (simuliert)</translation>
    </message>
    <message>
        <source>As seen with tritanopia (simulated)</source>
        <translation>So, wie ein Mensch mit Tritanopie sie sieht (simuliert)</translation>
    </message>
</context>
<context>
    <name>HoistDrillWindow</name>
    <message>
        <source>Pennolo hoist drill</source>
        <translation>Pennolo – Übung mit Flaggensignalen</translation>
    </message>
    <message>
        <source>Hoist drill</source>
        <translation>Übung mit Flaggensignalen</translation>
    </message>
    <message>
        <source>Questions to ask</source>
        <translation>Zu stellende Fragen</translation>
    </message>
    <message>
        <source>Both, taking turns</source>
        <translation>Beide, abwechselnd</translation>
    </message>
    <message>
        <source>Make the hoist</source>
        <translation>Das Flaggensignal setzen</translation>
    </message>
    <message>
        <source>Read the hoist</source>
        <translation>Das Flaggensignal lesen</translation>
    </message>
    <message>
        <source>&amp;Questions:</source>
        <translation>&amp;Fragen:</translation>
    </message>
    <message>
        <source>The group</source>
        <translation>Die Gruppe</translation>
    </message>
    <message>
        <source>The hoist, from the top</source>
        <translation>Das Flaggensignal, von oben</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Ihre Antwort</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Rückmeldung</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punktestand</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>Check the answer, or go on</source>
        <translation>Die Antwort prüfen oder weitermachen</translation>
    </message>
    <message numerus="yes">
        <source>Exam &quot;Substitutes&quot;: %n right of %1.</source>
        <translation>
            <numerusform>Prüfung „Hilfsstander“: %n von %1 richtig.</numerusform>
            <numerusform>Prüfung „Hilfsstander“: %n von %1 richtig.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Make the hoist: type its flags with the keys, top first (, . / substitutes, # answering pennant).</source>
        <translation>Setzen Sie das Flaggensignal: Tippen Sie seine Flaggen mit den Tasten, die oberste zuerst (, . / Hilfsstander, # Antwortwimpel).</translation>
    </message>
    <message>
        <source>Read the hoist: type the group it reads (. for the decimal point).</source>
        <translation>Lesen Sie das Flaggensignal: Tippen Sie die Gruppe, die es zeigt (. für das Dezimalzeichen).</translation>
    </message>
    <message numerus="yes">
        <source>%n right of %1 answered.</source>
        <translation>
            <numerusform>%n von %1 Antworten richtig.</numerusform>
            <numerusform>%n von %1 Antworten richtig.</numerusform>
        </translation>
    </message>
    <message>
        <source>Exam &quot;Substitutes&quot;: question %1 of %2.</source>
        <translation>Prüfung „Hilfsstander“: Frage %1 von %2.</translation>
    </message>
    <message>
        <source>✓ Right: %1 is hoisted %2.</source>
        <translation>✓ Richtig: %1 wird als %2 geheißt.</translation>
    </message>
    <message>
        <source>✓ Right: the hoist reads %1.</source>
        <translation>✓ Richtig: das Flaggensignal bedeutet %1.</translation>
    </message>
    <message>
        <source>Your hoist %1 reads %2.</source>
        <translation>Ihr Flaggensignal %1 bedeutet %2.</translation>
    </message>
    <message>
        <source>✗ Not quite. %1 The hoist of %2 is %3.</source>
        <translation>✗ Nicht ganz. %1 Das Flaggensignal für %2 ist %3.</translation>
    </message>
    <message>
        <source>✗ Not quite: you read %1, and the hoist reads %2.</source>
        <translation>✗ Nicht ganz: Sie lasen %1, und das Flaggensignal bedeutet %2.</translation>
    </message>
    <message>
        <source>⚠ One answer of this exam could not be saved. %1</source>
        <translation>⚠ Eine Antwort dieser Prüfung konnte nicht gespeichert werden. %1</translation>
    </message>
    <message numerus="yes">
        <source>⚠ %n answers of this exam could not be saved. %1</source>
        <translation>
            <numerusform>⚠ %n Antwort dieser Prüfung konnte nicht gespeichert werden. %1</numerusform>
            <numerusform>⚠ %n Antworten dieser Prüfung konnten nicht gespeichert werden. %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them could not be saved.</source>
        <translation>
            <numerusform>%n davon konnte nicht gespeichert werden.</numerusform>
            <numerusform>%n davon konnten nicht gespeichert werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>⚠ This answer could not be saved. %1</source>
        <translation>⚠ Diese Antwort konnte nicht gespeichert werden. %1</translation>
    </message>
    <message>
        <source>The exam &quot;Substitutes&quot; under way ends here, without its result; the answers given so far are kept.</source>
        <translation>Die laufende Prüfung „Hilfsstander“ endet hier ohne Ergebnis; die bisher gegebenen Antworten bleiben gespeichert.</translation>
    </message>
    <message>
        <source>End the exam?</source>
        <translation>Prüfung beenden?</translation>
    </message>
    <message>
        <source>End the exam &quot;Substitutes&quot; now? The questions not yet answered count as missed.</source>
        <translation>Die Prüfung „Hilfsstander“ jetzt beenden? Noch nicht beantwortete Fragen zählen als verfehlt.</translation>
    </message>
    <message>
        <source>&amp;End the exam</source>
        <translation>Prüfung &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Go on</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Ho&amp;me</source>
        <translation>&amp;Startseite</translation>
    </message>
    <message>
        <source>Make the hoist of %1</source>
        <translation>Flaggensignal für %1 setzen</translation>
    </message>
    <message>
        <source>Read the hoist %1</source>
        <translation>Flaggensignal %1 lesen</translation>
    </message>
</context>
<context>
    <name>HoistsWindow</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Pennolo hoists</source>
        <translation>Pennolo – Flaggensignale mit Hilfsstandern</translation>
    </message>
    <message>
        <source>Hoists</source>
        <translation>Flaggensignale</translation>
    </message>
    <message>
        <source>Group to hoist</source>
        <translation>Zu heißende Gruppe</translation>
    </message>
    <message>
        <source>Letters, digits and . for the decimal point</source>
        <translation>Buchstaben, Ziffern und . für das Dezimalzeichen</translation>
    </message>
    <message>
        <source>Hoist built with the keys</source>
        <translation>Mit den Tasten gesetztes Flaggensignal</translation>
    </message>
    <message>
        <source>, . / substitutes, # answering pennant</source>
        <translation>Tasten , . /: Hilfsstander; #: Antwortwimpel</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Gruppe:</translation>
    </message>
    <message>
        <source>&amp;Hoist by keys:</source>
        <translation>Flaggensignal per &amp;Tasten:</translation>
    </message>
    <message>
        <source>What the hoist reads</source>
        <translation>Was das Flaggensignal bedeutet</translation>
    </message>
    <message>
        <source>The hoist, from the top</source>
        <translation>Das Flaggensignal, von oben</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Bedeutung</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Print the hoist</source>
        <translation>Das Flaggensignal drucken</translation>
    </message>
    <message>
        <source>&amp;Save as PDF…</source>
        <translation>Als PD&amp;F speichern…</translation>
    </message>
    <message>
        <source>Save the hoist as PDF</source>
        <translation>Das Flaggensignal als PDF speichern</translation>
    </message>
    <message>
        <source>&amp;Drill…</source>
        <translation>Ü&amp;bung…</translation>
    </message>
    <message>
        <source>Drill making and reading hoists</source>
        <translation>Setzen und Lesen von Flaggensignalen üben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1: show it in the main window</source>
        <translation>%1: im Hauptfenster zeigen</translation>
    </message>
    <message>
        <source>Answering pennant: the decimal point</source>
        <translation>Antwortwimpel: das Dezimalzeichen</translation>
    </message>
    <message>
        <source>Type a group, or build a hoist with the keys.</source>
        <translation>Tippen Sie eine Gruppe, oder setzen Sie ein Flaggensignal mit den Tasten.</translation>
    </message>
    <message>
        <source>The hoist could not be sent to the printer %1.</source>
        <translation>Das Flaggensignal konnte nicht an den Drucker %1 gesendet werden.</translation>
    </message>
    <message>
        <source>Save the Hoist as PDF</source>
        <translation>Das Flaggensignal als PDF speichern</translation>
    </message>
    <message>
        <source>hoist-%1.pdf</source>
        <translation>flaggensignal-%1.pdf</translation>
    </message>
    <message>
        <source>✗ %1: the flag at fault</source>
        <translation>✗ %1: die Flagge, die gegen eine Regel verstößt</translation>
    </message>
    <message>
        <source>From the top: %1. The hoist reads %2.</source>
        <translation>Von oben: %1. Das Flaggensignal bedeutet %2.</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>&amp;Exam…</source>
        <translation>&amp;Prüfung…</translation>
    </message>
    <message>
        <source>Sit an exam</source>
        <translation>Eine Prüfung ablegen</translation>
    </message>
    <message>
        <source>Signal &amp;lamp…</source>
        <translation>Signal&amp;lampe…</translation>
    </message>
    <message>
        <source>Signal-lamp drill</source>
        <translation>Übung mit der Signallampe</translation>
    </message>
    <message>
        <source>P&amp;rogress…</source>
        <translation>&amp;Fortschritt…</translation>
    </message>
    <message>
        <source>Show progress</source>
        <translation>Fortschritt zeigen</translation>
    </message>
    <message>
        <source>Print &amp;flashcards…</source>
        <translation>Lernkarten &amp;drucken…</translation>
    </message>
    <message>
        <source>Print flashcards</source>
        <translation>Lernkarten drucken</translation>
    </message>
    <message>
        <source>Flag &amp;board</source>
        <translation>Fla&amp;ggentafel</translation>
    </message>
    <message>
        <source>Open the flag board</source>
        <translation>Die Flaggentafel öffnen</translation>
    </message>
    <message>
        <source>&amp;Two-flag signals</source>
        <translation>&amp;Zweiflaggensignale</translation>
    </message>
    <message>
        <source>Two-flag signals</source>
        <translation>Zweiflaggensignale</translation>
    </message>
    <message>
        <source>&amp;Morse settings…</source>
        <translation>&amp;Morse-Einstellungen…</translation>
    </message>
    <message>
        <source>Morse settings</source>
        <translation>Morse-Einstellungen</translation>
    </message>
    <message>
        <source>Prefere&amp;nces…</source>
        <translation>&amp;Einstellungen…</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Guide</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Your practice</source>
        <translation>Ihr Training</translation>
    </message>
    <message>
        <source>What is due</source>
        <translation>Was fällig ist</translation>
    </message>
    <message>
        <source>Your courses</source>
        <translation>Ihre Kurse</translation>
    </message>
    <message>
        <source>%p %</source>
        <translation>%p %</translation>
    </message>
    <message>
        <source>Readiness for %1</source>
        <translation>Bereitschaft für %1</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Coming next</source>
        <translation>Als Nächstes</translation>
    </message>
    <message>
        <source>Every card of your courses has been started.</source>
        <translation>Alle Karten Ihrer Kurse sind begonnen.</translation>
    </message>
    <message>
        <source>Answers over the last %1 days</source>
        <translation>Antworten der letzten %1 Tage</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Trainieren</translation>
    </message>
    <message>
        <source>Start practice</source>
        <translation>Training beginnen</translation>
    </message>
    <message>
        <source>Starts a session of the cards due and new ones (Enter).</source>
        <translation>Beginnt eine Sitzung mit den fälligen und neuen Karten (Eingabetaste).</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>✓ Exam ready</source>
        <translation>✓ Bereit für die Prüfung</translation>
    </message>
    <message>
        <source>%1 % ready: exam ready.</source>
        <translation>Zu %1 % bereit: bereit für die Prüfung.</translation>
    </message>
    <message>
        <source>%1 % ready.</source>
        <translation>Zu %1 % bereit.</translation>
    </message>
    <message>
        <source>The exam is today.</source>
        <translation>Die Prüfung ist heute.</translation>
    </message>
    <message numerus="yes">
        <source>Days left to the exam: %n</source>
        <translation>
            <numerusform>Tage bis zur Prüfung: %n</numerusform>
            <numerusform>Tage bis zur Prüfung: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cards due now: %n</source>
        <translation>
            <numerusform>Jetzt fällige Karten: %n</numerusform>
            <numerusform>Jetzt fällige Karten: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New cards left today: %n</source>
        <translation>
            <numerusform>Heute übrige neue Karten: %n</numerusform>
            <numerusform>Heute übrige neue Karten: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The next card falls due %1.</source>
        <translation>Die nächste Karte wird %1 fällig.</translation>
    </message>
    <message>
        <source>No card is waiting to fall due.</source>
        <translation>Keine Karte wartet darauf, fällig zu werden.</translation>
    </message>
    <message numerus="yes">
        <source>Days practised in a row: %n</source>
        <translation>
            <numerusform>Tage in Folge trainiert: %n</numerusform>
            <numerusform>Tage in Folge trainiert: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is due in your courses and no new card is left for today. The next card falls due %1.</source>
        <translation>In Ihren Kursen ist nichts fällig, und für heute ist keine neue Karte übrig. Die nächste Karte wird %1 fällig.</translation>
    </message>
    <message>
        <source>Nothing is due in your courses and no new card is left for today.</source>
        <translation>In Ihren Kursen ist nichts fällig, und für heute ist keine neue Karte übrig.</translation>
    </message>
    <message>
        <source>Tick another course to practise more: %1.</source>
        <translation>Kreuzen Sie einen weiteren Kurs an, um mehr zu trainieren: %1.</translation>
    </message>
    <message>
        <source>Practise m&amp;ore</source>
        <translation>Im &amp;Voraus trainieren</translation>
    </message>
    <message>
        <source>Practise ahead of time</source>
        <translation>Vor der Fälligkeit trainieren</translation>
    </message>
    <message>
        <source>Practise more: one card ahead of time.</source>
        <translation>Mehr trainieren: eine Karte, bevor sie fällig ist.</translation>
    </message>
    <message numerus="yes">
        <source>Practise more: %n cards ahead of time.</source>
        <translation>
            <numerusform>Mehr trainieren: %n Karte, bevor sie fällig ist.</numerusform>
            <numerusform>Mehr trainieren: %n Karten, bevor sie fällig sind.</numerusform>
        </translation>
    </message>
    <message>
        <source>Hoist &amp;drill…</source>
        <translation>Ü&amp;bung mit Flaggensignalen…</translation>
    </message>
    <message>
        <source>Hoist drill</source>
        <translation>Übung mit Flaggensignalen</translation>
    </message>
    <message>
        <source>%1 of %2 fluent</source>
        <translation>%1 von %2 sicher</translation>
    </message>
    <message>
        <source>Items whose every card was answered right and in time the last three times.</source>
        <translation>Die Einträge, deren Karten die letzten drei Male richtig und rechtzeitig beantwortet wurden.</translation>
    </message>
    <message>
        <source>%1 of %2 items fluent.</source>
        <translation>%1 von %2 Einträgen sicher.</translation>
    </message>
</context>
<context>
    <name>ICS2</name>
    <message>
        <source>Pennolo emblem</source>
        <translation>Pennolo-Emblem</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>A line under the title</source>
        <translation>Eine Linie unter dem Titel</translation>
    </message>
    <message>
        <source>Show the emergency codes</source>
        <translation>Die Notsignale zeigen</translation>
    </message>
    <message>
        <source>Show signals beginning with %1</source>
        <translation>Signale zeigen, die mit %1 beginnen</translation>
    </message>
    <message>
        <source>Pennolo Two-Flag Signals</source>
        <translation>Pennolo – Zweiflaggensignale</translation>
    </message>
    <message>
        <source>Useful Two-Flag Signals</source>
        <translation>Nützliche Zweiflaggensignale</translation>
    </message>
</context>
<context>
    <name>ICSHelp</name>
    <message>
        <source>Pennolo emblem</source>
        <translation>Pennolo-Emblem</translation>
    </message>
</context>
<context>
    <name>ItemCard</name>
    <message>
        <source>The flags of %1</source>
        <translation>Die Flaggen von %1</translation>
    </message>
    <message>
        <source>Morse: %1  (%2)</source>
        <translation>Morse: %1  (%2)</translation>
    </message>
    <message>
        <source>In the International Code: %1</source>
        <translation>Im Internationalen Signalbuch: %1</translation>
    </message>
</context>
<context>
    <name>KeyTimeline</name>
    <message>
        <source>Your keying above the ideal at your speed</source>
        <translation>Ihr Geben über dem Ideal in Ihrem Tempo</translation>
    </message>
    <message numerus="yes">
        <source>%n element(s) or gap(s) far from the ideal are marked with a triangle.</source>
        <translation>
            <numerusform>%n Element oder Abstand fern vom Ideal ist mit einem Dreieck markiert.</numerusform>
            <numerusform>%n Elemente oder Abstände fern vom Ideal sind mit einem Dreieck markiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keyed</source>
        <translation>Gegeben</translation>
    </message>
    <message>
        <source>Ideal</source>
        <translation>Ideal</translation>
    </message>
</context>
<context>
    <name>LampDrillWindow</name>
    <message>
        <source>Pennolo signal-lamp drill</source>
        <translation>Pennolo – Übung mit der Signallampe</translation>
    </message>
    <message>
        <source>Signal lamp</source>
        <translation>Signallampe</translation>
    </message>
    <message>
        <source>Flashes the groups in Morse code</source>
        <translation>Blinkt die Gruppen im Morsecode</translation>
    </message>
    <message>
        <source>Choose the drill and press Start.</source>
        <translation>Wählen Sie die Übung und drücken Sie Beginnen.</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Vorgabe</translation>
    </message>
    <message>
        <source>Flashing-light exam</source>
        <translation>Prüfung Lichtsignale</translation>
    </message>
    <message>
        <source>Practice (Morse settings)</source>
        <translation>Training (Morse-Einstellungen)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Vorgabe:</translation>
    </message>
    <message>
        <source>Speed in words a minute</source>
        <translation>Tempo in Wörtern pro Minute</translation>
    </message>
    <message>
        <source> words a minute</source>
        <translation> Wörter pro Minute</translation>
    </message>
    <message>
        <source>Spee&amp;d:</source>
        <translation>&amp;Tempo:</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <source>Numerals</source>
        <translation>Ziffern</translation>
    </message>
    <message>
        <source>Letters and numerals</source>
        <translation>Buchstaben und Ziffern</translation>
    </message>
    <message>
        <source>C&amp;haracters:</source>
        <translation>Zei&amp;chen:</translation>
    </message>
    <message>
        <source>Light &amp;only, no sound</source>
        <translation>Nur &amp;Licht, kein Ton</translation>
    </message>
    <message>
        <source>Light only, no sound</source>
        <translation>Nur Licht, kein Ton</translation>
    </message>
    <message>
        <source>Groups in the drill</source>
        <translation>Gruppen der Übung</translation>
    </message>
    <message>
        <source>&amp;Groups:</source>
        <translation>&amp;Gruppen:</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Beginnen</translation>
    </message>
    <message>
        <source>Start the drill</source>
        <translation>Die Übung beginnen</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Sto&amp;ppen</translation>
    </message>
    <message>
        <source>Stop the drill</source>
        <translation>Die Übung stoppen</translation>
    </message>
    <message>
        <source>Drill status</source>
        <translation>Stand der Übung</translation>
    </message>
    <message>
        <source>&amp;Your reading:</source>
        <translation>&amp;Ihre Lesung:</translation>
    </message>
    <message>
        <source>Your reading of the group</source>
        <translation>Ihre Lesung der Gruppe</translation>
    </message>
    <message>
        <source>Result of the last group</source>
        <translation>Ergebnis der letzten Gruppe</translation>
    </message>
    <message>
        <source>This d&amp;rill:</source>
        <translation>Dies&amp;e Übung:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Groups of this drill</source>
        <translation>Gruppen dieser Übung</translation>
    </message>
    <message>
        <source>Score of the drill</source>
        <translation>Ergebnis der Übung</translation>
    </message>
    <message>
        <source>&amp;Last drills:</source>
        <translation>Let&amp;zte Übungen:</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Most missed</source>
        <translation>Am häufigsten verfehlt</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Last drills</source>
        <translation>Letzte Übungen</translation>
    </message>
    <message>
        <source>Group %1 of %2: watch the lamp.</source>
        <translation>Gruppe %1 von %2: Beobachten Sie die Lampe.</translation>
    </message>
    <message>
        <source>Group %1 was interrupted by other Morse; it is sent again.</source>
        <translation>Gruppe %1 wurde von anderem Morse unterbrochen; sie wird erneut gesendet.</translation>
    </message>
    <message>
        <source>Group %1 of %2: type what you read and press Enter.</source>
        <translation>Gruppe %1 von %2: Tippen Sie, was Sie gelesen haben, und drücken Sie die Eingabetaste.</translation>
    </message>
    <message>
        <source>Group %1 of %2: wait until the lamp has sent the whole group.</source>
        <translation>Gruppe %1 von %2: Warten Sie, bis die Lampe die ganze Gruppe gesendet hat.</translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation>(nichts)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Sent %1   You typed %2   %3 right</source>
        <translation>Gesendet %1   Getippt %2   %3 richtig</translation>
    </message>
    <message>
        <source>Group %1: sent %2, you typed %3, %4 right</source>
        <translation>Gruppe %1: gesendet %2, getippt %3, %4 richtig</translation>
    </message>
    <message>
        <source>The result could not be kept.</source>
        <translation>Das Ergebnis konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The result is kept only until Pennolo ends.</source>
        <translation>Das Ergebnis bleibt nur erhalten, bis Pennolo beendet wird.</translation>
    </message>
    <message>
        <source>Drill over. Press Start for another.</source>
        <translation>Übung beendet. Drücken Sie Beginnen für eine weitere.</translation>
    </message>
    <message>
        <source>%1 wpm</source>
        <translation>%1 WpM</translation>
    </message>
    <message>
        <source>Light only</source>
        <translation>Nur Licht</translation>
    </message>
    <message>
        <source>Light and sound</source>
        <translation>Licht und Ton</translation>
    </message>
    <message>
        <source>Watch the lamp: one group of three.</source>
        <translation>Beobachten Sie die Lampe: eine Gruppe aus drei Zeichen.</translation>
    </message>
    <message numerus="yes">
        <source>Watch the lamp: %n groups of three.</source>
        <translation>
            <numerusform>Beobachten Sie die Lampe: %n Gruppe aus drei Zeichen.</numerusform>
            <numerusform>Beobachten Sie die Lampe: %n Gruppen aus drei Zeichen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sent &amp;by hand (uneven lengths)</source>
        <translation>Von &amp;Hand gegeben (ungleiche Längen)</translation>
    </message>
    <message>
        <source>Sent by hand, with uneven lengths</source>
        <translation>Von Hand gegeben, mit ungleichen Längen</translation>
    </message>
    <message>
        <source>Across the &amp;water (a far, faint lamp)</source>
        <translation>Über das &amp;Wasser (eine ferne, schwache Lampe)</translation>
    </message>
    <message>
        <source>Across the water, a far and faint lamp</source>
        <translation>Über das Wasser, eine ferne und schwache Lampe</translation>
    </message>
    <message>
        <source>Letter spacing: the overall speed in words a minute</source>
        <translation>Buchstabenabstand: die Gesamtgeschwindigkeit in Wörtern pro Minute</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Gleichmäßig</translation>
    </message>
    <message>
        <source> words a minute overall</source>
        <translation> Wörter pro Minute insgesamt</translation>
    </message>
    <message>
        <source>Letter sp&amp;acing:</source>
        <translation>Buchstabenabsta&amp;nd:</translation>
    </message>
    <message>
        <source>Exam number</source>
        <translation>Prüfungsnummer</translation>
    </message>
    <message>
        <source>a new one</source>
        <translation>eine neue</translation>
    </message>
    <message>
        <source>Leave it empty for a new drill or exam, or type the number of an earlier result to send the same again.</source>
        <translation>Lassen Sie es leer für eine neue Übung oder Prüfung, oder geben Sie die Nummer eines früheren Ergebnisses ein, um dasselbe noch einmal zu senden.</translation>
    </message>
    <message>
        <source>E&amp;xam number:</source>
        <translation>Prü&amp;fungsnummer:</translation>
    </message>
    <message>
        <source>Press Enter to start the exam.</source>
        <translation>Drücken Sie die Eingabetaste, um die Prüfung zu beginnen.</translation>
    </message>
    <message>
        <source>Exam stopped; it is not kept. Press Start for another.</source>
        <translation>Prüfung abgebrochen; sie wird nicht behalten. Drücken Sie Start für eine weitere.</translation>
    </message>
    <message>
        <source>Exam %1: read the lamp and type each part as it is sent; DE, AR and YU are not typed.</source>
        <translation>Prüfung %1: Lesen Sie die Lampe und tippen Sie jeden Teil, wie er gesendet wird; DE, AR und YU werden nicht getippt.</translation>
    </message>
    <message>
        <source>The lamp has finished. Choose the meaning of each code group, then press Finish.</source>
        <translation>Die Lampe ist fertig. Wählen Sie die Bedeutung jeder Codegruppe und drücken Sie dann Abschließen.</translation>
    </message>
    <message>
        <source>Exam %1 passed with %2 of %3 points: %4 of %5 for the groups, %6 of %7 for the meanings.</source>
        <translation>Prüfung %1 bestanden mit %2 von %3 Punkten: %4 von %5 für die Gruppen, %6 von %7 für die Bedeutungen.</translation>
    </message>
    <message>
        <source>Exam %1 not passed: %2 of %3 points, %4 of %5 for the groups and %6 of %7 for the meanings; %8 points pass.</source>
        <translation>Prüfung %1 nicht bestanden: %2 von %3 Punkten, %4 von %5 für die Gruppen und %6 von %7 für die Bedeutungen; mit %8 Punkten ist sie bestanden.</translation>
    </message>
    <message>
        <source>Exam over: passed. Press Start for another.</source>
        <translation>Prüfung vorbei: bestanden. Drücken Sie Start für eine weitere.</translation>
    </message>
    <message>
        <source>Exam over: not passed. Press Start for another.</source>
        <translation>Prüfung vorbei: nicht bestanden. Drücken Sie Start für eine weitere.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n characters right at %2 words a minute.</source>
        <translation>
            <numerusform>%1 von %n Zeichen richtig bei %2 Wörtern pro Minute.</numerusform>
            <numerusform>%1 von %n Zeichen richtig bei %2 Wörtern pro Minute.</numerusform>
        </translation>
    </message>
    <message>
        <source>Missed, most often first: %1.</source>
        <translation>Verfehlt, die häufigsten zuerst: %1.</translation>
    </message>
    <message>
        <source>Exam number %1: type it in to drill the same groups again.</source>
        <translation>Prüfungsnummer %1: Geben Sie sie ein, um dieselben Gruppen noch einmal zu üben.</translation>
    </message>
    <message>
        <source>%1, by hand</source>
        <translation>%1, von Hand</translation>
    </message>
    <message>
        <source>%1, across the water</source>
        <translation>%1, über das Wasser</translation>
    </message>
    <message>
        <source>%1, spaced as at %2 wpm</source>
        <translation>%1, Abstände wie bei %2 WpM</translation>
    </message>
    <message>
        <source>Exam %1</source>
        <translation>Prüfung %1</translation>
    </message>
    <message>
        <source>%1 of %2 points</source>
        <translation>%1 von %2 Punkten</translation>
    </message>
    <message>
        <source>Exam %1 takes %2 min %3 s to send.</source>
        <translation>Das Senden der Prüfung %1 dauert %2 min %3 s.</translation>
    </message>
    <message>
        <source>Part one: DE; the identity of the sending station follows.</source>
        <translation>Erster Teil: DE; die Kennung der sendenden Station folgt.</translation>
    </message>
    <message>
        <source>Part one: the identity of the sending station.</source>
        <translation>Erster Teil: die Kennung der sendenden Station.</translation>
    </message>
    <message>
        <source>Part one: group %1 of %2, sent the first time.</source>
        <translation>Erster Teil: Gruppe %1 von %2, erste Sendung.</translation>
    </message>
    <message>
        <source>Part one: group %1 of %2, sent again.</source>
        <translation>Erster Teil: Gruppe %1 von %2, zum zweiten Mal gesendet.</translation>
    </message>
    <message>
        <source>Part one ends: AR.</source>
        <translation>Ende des ersten Teils: AR.</translation>
    </message>
    <message>
        <source>Part two: YU; the code groups follow.</source>
        <translation>Zweiter Teil: YU; die Codegruppen folgen.</translation>
    </message>
    <message>
        <source>Part two: code group %1 of %2.</source>
        <translation>Zweiter Teil: Codegruppe %1 von %2.</translation>
    </message>
    <message>
        <source>Stop the exam</source>
        <translation>Prüfung abbrechen</translation>
    </message>
    <message>
        <source>Stop the exam? The lamp stops, and your answers are not kept.</source>
        <translation>Die Prüfung abbrechen? Die Signallampe hört auf zu senden, und Ihre Antworten werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>&amp;Stop the exam</source>
        <translation>Prüfung &amp;abbrechen</translation>
    </message>
    <message>
        <source>&amp;Go on with the exam</source>
        <translation>Prüfung &amp;fortsetzen</translation>
    </message>
    <message>
        <source>&amp;Stop the drill</source>
        <translation>Übung &amp;abbrechen</translation>
    </message>
    <message>
        <source>&amp;Go on with the drill</source>
        <translation>Übung &amp;fortsetzen</translation>
    </message>
    <message>
        <source>The flashing-light exam under way stops, and your answers are not kept.</source>
        <translation>Die laufende Lichtsignalprüfung bricht ab, und Ihre Antworten werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Ho&amp;me</source>
        <translation>&amp;Startseite</translation>
    </message>
    <message numerus="yes">
        <source>%n of the answers could not be kept.</source>
        <translation>
            <numerusform>%n der Antworten konnte nicht gespeichert werden.</numerusform>
            <numerusform>%n der Antworten konnten nicht gespeichert werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>This answer could not be kept. %1</source>
        <translation>Diese Antwort konnte nicht gespeichert werden. %1</translation>
    </message>
    <message>
        <source>Drill stopped. The groups you read stay in your progress, but the drill is not listed among the last drills. Press Start for another.</source>
        <translation>Übung gestoppt. Die gelesenen Gruppen bleiben in Ihrem Fortschritt erhalten, aber die Übung erscheint nicht unter den letzten Übungen. Drücken Sie Beginnen für eine weitere.</translation>
    </message>
    <message>
        <source>The drill under way stops. The groups read so far stay in your progress, but the drill is not listed among the last drills.</source>
        <translation>Die laufende Übung endet. Die bisher gelesenen Gruppen bleiben in Ihrem Fortschritt erhalten, aber die Übung erscheint nicht unter den letzten Übungen.</translation>
    </message>
    <message>
        <source>Stop the drill? The lamp stops; the groups read so far stay in your progress, but the drill is not listed among the last drills.</source>
        <translation>Die Übung abbrechen? Die Signallampe hört auf zu senden; die bisher gelesenen Gruppen bleiben in Ihrem Fortschritt erhalten, aber die Übung erscheint nicht unter den letzten Übungen.</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppe %1</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>P&amp;ractice…</source>
        <translation>&amp;Training…</translation>
    </message>
    <message>
        <source>Print &amp;flashcards…</source>
        <translation>&amp;Lernkarten drucken…</translation>
    </message>
    <message>
        <source>&amp;Morse settings…</source>
        <translation>&amp;Morse-Einstellungen…</translation>
    </message>
    <message>
        <source>pennolo: %1</source>
        <translation>pennolo: %1</translation>
    </message>
    <message>
        <source>&amp;Hoists…</source>
        <translation>Flaggensignale mit &amp;Hilfsstandern…</translation>
    </message>
    <message>
        <source>Hoists and substitutes</source>
        <translation>Flaggensignale und Hilfsstander</translation>
    </message>
    <message>
        <source>Hoi&amp;sts…</source>
        <translation>Flaggensignale mit Hilfs&amp;standern…</translation>
    </message>
    <message>
        <source>Hoist &amp;drill…</source>
        <translation>Übun&amp;g mit Flaggensignalen…</translation>
    </message>
    <message>
        <source>G&amp;uide</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>Pr&amp;ogress…</source>
        <translation>&amp;Fortschritt…</translation>
    </message>
    <message>
        <source>Send with the &amp;key…</source>
        <translation>M&amp;orsen mit der Taste…</translation>
    </message>
    <message>
        <source>Send Morse by light</source>
        <translation>Morsezeichen mit Licht geben</translation>
    </message>
</context>
<context>
    <name>MMFlags</name>
    <message>
        <source>The chosen flag</source>
        <translation>Die gewählte Flagge</translation>
    </message>
    <message>
        <source>Exit button outline</source>
        <translation>Umriss der Schaltfläche Beenden</translation>
    </message>
    <message>
        <source>A square around the exit button</source>
        <translation>Ein Quadrat um die Schaltfläche Beenden</translation>
    </message>
    <message>
        <source>Pennolo menu</source>
        <translation>Pennolo-Menü</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Two-flag signals</source>
        <translation>&amp;Zweiflaggensignale</translation>
    </message>
    <message>
        <source>&amp;Play the Morse again</source>
        <translation>Morse &amp;wiederholen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>International Code of Signals</source>
        <translation>Internationales Signalbuch</translation>
    </message>
    <message>
        <source>Special meanings</source>
        <translation>Besondere Bedeutungen</translation>
    </message>
    <message>
        <source>Morse code</source>
        <translation>Morsecode</translation>
    </message>
    <message>
        <source>Lamp: play the Morse again</source>
        <translation>Lampe: Morse wiederholen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Two-flag signals</source>
        <translation>Zweiflaggensignale</translation>
    </message>
    <message>
        <source>Play the Morse again</source>
        <translation>Morse wiederholen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>The picture %1 could not be read: %2.</source>
        <translation>Das Bild %1 konnte nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>MasteryCell</name>
    <message>
        <source>Signal %1</source>
        <translation>Signal %1</translation>
    </message>
    <message>
        <source>%1: not practised yet</source>
        <translation>%1: noch nicht geübt</translation>
    </message>
    <message>
        <source>%1: not in your courses</source>
        <translation>%1: nicht in Ihren Kursen</translation>
    </message>
    <message>
        <source>%1: %2% ready by %3</source>
        <translation>%1: zu %2 % bereit bis %3</translation>
    </message>
    <message>
        <source>%1: not practised yet.</source>
        <translation>%1: noch nicht trainiert.</translation>
    </message>
    <message>
        <source>%1: not in your courses.</source>
        <translation>%1: nicht in Ihren Kursen.</translation>
    </message>
    <message>
        <source>%1: 1 answer, %2 right.</source>
        <translation>%1: 1 Antwort, %2 richtig.</translation>
    </message>
    <message>
        <source>%1: %2 answers, %3 right.</source>
        <translation>%1: %2 Antworten, %3 richtig.</translation>
    </message>
    <message>
        <source>The last was right, %1.</source>
        <translation>Die letzte war richtig, %1.</translation>
    </message>
    <message>
        <source>The last was wrong, %1.</source>
        <translation>Die letzte war falsch, %1.</translation>
    </message>
    <message>
        <source>Stability %1 days.</source>
        <translation>Stabilität: %1 Tage.</translation>
    </message>
    <message>
        <source>Next due %1.</source>
        <translation>Nächste Fälligkeit %1.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Fluent: the last answers took %1.</source>
        <translation>Sicher: die letzten Antworten dauerten %1.</translation>
    </message>
    <message>
        <source>The last answers took %1.</source>
        <translation>Die letzten Antworten dauerten %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Race signal %1</source>
        <translation>Wettfahrtsignal %1</translation>
    </message>
</context>
<context>
    <name>MasteryLegend</name>
    <message>
        <source>not practised</source>
        <translation>nicht geübt</translation>
    </message>
    <message>
        <source>Ready:</source>
        <translation>Bereit:</translation>
    </message>
    <message>
        <source>Legend: how ready you are, from red for %1 to green for %2; grey for %3 or not in your courses</source>
        <translation>Legende: wie bereit Sie sind, von Rot für %1 bis Grün für %2; Grau für %3 oder nicht in Ihren Kursen</translation>
    </message>
</context>
<context>
    <name>MorseSettingsDialog</name>
    <message>
        <source>Morse settings</source>
        <translation>Morse-Einstellungen</translation>
    </message>
    <message>
        <source>Play as &amp;recorded</source>
        <translation>Wie &amp;aufgenommen abspielen</translation>
    </message>
    <message>
        <source>Play as recorded</source>
        <translation>Wie aufgenommen abspielen</translation>
    </message>
    <message>
        <source>The program&apos;s own sound files at their own speed and pitch</source>
        <translation>Die Tondateien des Programms in ihrem eigenen Tempo und ihrer eigenen Tonhöhe</translation>
    </message>
    <message>
        <source>Character speed</source>
        <translation>Zeichentempo</translation>
    </message>
    <message>
        <source> words a minute</source>
        <translation> Wörter pro Minute</translation>
    </message>
    <message>
        <source>Effective speed</source>
        <translation>Effektives Tempo</translation>
    </message>
    <message>
        <source>Below the character speed, the gaps between characters and words grow</source>
        <translation>Unter dem Zeichentempo werden die Pausen zwischen Zeichen und Wörtern länger</translation>
    </message>
    <message>
        <source>Tone pitch</source>
        <translation>Tonhöhe</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Volume in percent</source>
        <translation>Lautstärke in Prozent</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Probe</translation>
    </message>
    <message>
        <source>Test: play PARIS</source>
        <translation>Probe: PARIS abspielen</translation>
    </message>
    <message>
        <source>Plays &quot;PARIS&quot; at these settings</source>
        <translation>Spielt „PARIS“ mit diesen Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Character speed:</source>
        <translation>&amp;Zeichentempo:</translation>
    </message>
    <message>
        <source>&amp;Effective speed:</source>
        <translation>&amp;Effektives Tempo:</translation>
    </message>
    <message>
        <source>&amp;Pitch:</source>
        <translation>Ton&amp;höhe:</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Lautstärke:</translation>
    </message>
    <message>
        <source>Dialog buttons</source>
        <translation>Schaltflächen des Dialogs</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>PairList</name>
    <message>
        <source>Pairs of flags to tell apart</source>
        <translation>Flaggenpaare, die zu unterscheiden sind</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>often mixed up by learners</source>
        <translation>von Lernenden oft verwechselt</translation>
    </message>
    <message>
        <source>retired: told apart</source>
        <translation>abgeschlossen: unterschieden</translation>
    </message>
    <message>
        <source>live</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>%1: %2; %3; %4.</source>
        <translation>%1: %2; %3; %4.</translation>
    </message>
    <message>
        <source>No pairs to tell apart.</source>
        <translation>Keine Paare zu unterscheiden.</translation>
    </message>
    <message>
        <source>Practise this pair</source>
        <translation>Dieses Paar üben</translation>
    </message>
    <message>
        <source>Practise %1 and %2</source>
        <translation>%1 und %2 üben</translation>
    </message>
    <message>
        <source>mixed up once in the last 30 days</source>
        <translation>in den letzten 30 Tagen einmal verwechselt</translation>
    </message>
    <message numerus="yes">
        <source>mixed up %n times in the last 30 days</source>
        <translation>
            <numerusform>in den letzten 30 Tagen %n-mal verwechselt</numerusform>
            <numerusform>in den letzten 30 Tagen %n-mal verwechselt</numerusform>
        </translation>
    </message>
    <message>
        <source>one contrast round</source>
        <translation>eine Kontrastrunde</translation>
    </message>
    <message numerus="yes">
        <source>%n contrast rounds</source>
        <translation>
            <numerusform>%n Kontrastrunde</numerusform>
            <numerusform>%n Kontrastrunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Pennolo practice</source>
        <translation>Pennolo – Training</translation>
    </message>
    <message>
        <source>Lights while the Morse code sounds</source>
        <translation>Leuchtet, während der Morsecode ertönt</translation>
    </message>
    <message>
        <source>&amp;Practise the missed ones again</source>
        <translation>Die verfehlten noch einmal &amp;üben</translation>
    </message>
    <message>
        <source>Practise the missed ones again</source>
        <translation>Die verfehlten noch einmal üben</translation>
    </message>
    <message>
        <source>P&amp;rogress…</source>
        <translation>&amp;Fortschritt…</translation>
    </message>
    <message>
        <source>Show progress</source>
        <translation>Fortschritt zeigen</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>Fer&amp;tig</translation>
    </message>
    <message>
        <source>Back to the start page</source>
        <translation>Zurück zur Startseite</translation>
    </message>
    <message>
        <source>Nothing missed.</source>
        <translation>Nichts verfehlt.</translation>
    </message>
    <message>
        <source>Cards due by the end of tomorrow: %1</source>
        <translation>Bis morgen Abend fällige Karten: %1</translation>
    </message>
    <message numerus="yes">
        <source>Question %1 · %n to repeat</source>
        <translation>
            <numerusform>Frage %1 · %n zu wiederholen</numerusform>
            <numerusform>Frage %1 · %n zu wiederholen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Question %1 of %2 · %n to repeat</source>
        <translation>
            <numerusform>Frage %1 von %2 · %n zu wiederholen</numerusform>
            <numerusform>Frage %1 von %2 · %n zu wiederholen</numerusform>
        </translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Frage %1 von %2</translation>
    </message>
    <message>
        <source>⚠ This answer could not be saved, and its card keeps its schedule. %1</source>
        <translation>⚠ Diese Antwort konnte nicht gespeichert werden, und ihre Karte behält ihren Zeitplan. %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n right</source>
        <translation>
            <numerusform>%1 von %n richtig</numerusform>
            <numerusform>%1 von %n richtig</numerusform>
        </translation>
    </message>
    <message>
        <source>⚠ One of these answers could not be saved: its card keeps its schedule. %1</source>
        <translation>⚠ Eine dieser Antworten konnte nicht gespeichert werden: Die zugehörige Karte behält ihren Zeitplan. %1</translation>
    </message>
    <message numerus="yes">
        <source>⚠ %n of these answers could not be saved: their cards keep their schedules. %1</source>
        <translation>
            <numerusform>⚠ %n dieser Antworten konnte nicht gespeichert werden: Die zugehörige Karte behält ihren Zeitplan. %1</numerusform>
            <numerusform>⚠ %n dieser Antworten konnten nicht gespeichert werden: Die zugehörigen Karten behalten ihren Zeitplan. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Your &amp;answers:</source>
        <translation>Ihre &amp;Antworten:</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Courses</source>
        <translation>Kurse</translation>
    </message>
    <message>
        <source>I have an e&amp;xam on</source>
        <translation>Ich habe eine Prüfun&amp;g am</translation>
    </message>
    <message>
        <source>I have an exam date</source>
        <translation>Ich habe einen Prüfungstermin</translation>
    </message>
    <message>
        <source>Exam date</source>
        <translation>Prüfungstermin</translation>
    </message>
    <message>
        <source>Questions per session</source>
        <translation>Fragen pro Sitzung</translation>
    </message>
    <message>
        <source>New cards per day</source>
        <translation>Neue Karten pro Tag</translation>
    </message>
    <message>
        <source>Desired retention</source>
        <translation>Gewünschte Behaltensquote</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>The share of cards you should still know when they come back. Higher means fewer cards forgotten, at the price of more reviews.</source>
        <translation>Der Anteil der Karten, die Sie noch wissen sollten, wenn sie wiederkommen. Höher heißt weniger vergessene Karten, um den Preis von mehr Wiederholungen.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Wie im System</translation>
    </message>
    <message>
        <source>A new language takes effect the next time Pennolo starts.</source>
        <translation>Eine neue Sprache gilt ab dem nächsten Start von Pennolo.</translation>
    </message>
    <message>
        <source>&amp;Morse settings…</source>
        <translation>&amp;Morse-Einstellungen…</translation>
    </message>
    <message>
        <source>Morse settings</source>
        <translation>Morse-Einstellungen</translation>
    </message>
    <message>
        <source>Exam date:</source>
        <translation>Prüfungstermin:</translation>
    </message>
    <message>
        <source>&amp;Questions per session:</source>
        <translation>&amp;Fragen pro Sitzung:</translation>
    </message>
    <message>
        <source>&amp;New cards per day:</source>
        <translation>&amp;Neue Karten pro Tag:</translation>
    </message>
    <message>
        <source>Desired &amp;retention:</source>
        <translation>Gewünschte &amp;Behaltensquote:</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <source>Morse code:</source>
        <translation>Morsecode:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Count right but slow answers as hard</source>
        <translation>Richtige, aber langsame Antworten als schwer zählen</translation>
    </message>
    <message>
        <source>A slow answer is slower than the limit for its kind of question: 3 seconds for a flag&apos;s name, 6 for a meaning. The limits grow to your own pace as you answer, and grading by time is off while a screen reader is in use.</source>
        <translation>Eine langsame Antwort überschreitet die Grenze ihrer Art von Frage: 3 Sekunden für den Namen einer Flagge, 6 für eine Bedeutung. Die Grenzen passen sich beim Antworten Ihrem eigenen Tempo an, und die Bewertung nach Zeit ist aus, solange ein Bildschirmleser läuft.</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Count right but slow answers as &amp;hard</source>
        <translation>&amp;Richtige, aber langsame Antworten als schwer zählen</translation>
    </message>
    <message>
        <source>Key for sending Morse, besides the space bar</source>
        <translation>Taste zum Morsegeben, neben der Leertaste</translation>
    </message>
    <message>
        <source>Sending Morse, this key keys as the space bar and the left mouse button on the lamp do (a hand key wired as a keyboard, for one).</source>
        <translation>Beim Morsegeben gibt diese Taste wie die Leertaste und die linke Maustaste auf der Lampe (zum Beispiel eine als Tastatur angeschlossene Morsetaste).</translation>
    </message>
    <message>
        <source>Sending &amp;key:</source>
        <translation>Geb&amp;etaste:</translation>
    </message>
    <message>
        <source>Keep progress in step through a &amp;folder…</source>
        <translation>Fortschritt über einen Ordner &amp;abgleichen…</translation>
    </message>
    <message>
        <source>Keep progress in step through a folder</source>
        <translation>Fortschritt über einen Ordner abgleichen</translation>
    </message>
    <message>
        <source>Other computers:</source>
        <translation>Andere Computer:</translation>
    </message>
    <message>
        <source>My colour vision</source>
        <translation>Mein Farbensehen</translation>
    </message>
    <message>
        <source>Typical</source>
        <translation>Üblich</translation>
    </message>
    <message>
        <source>Red-weak or red-blind (protan)</source>
        <translation>Rotschwach oder rotblind (protan)</translation>
    </message>
    <message>
        <source>Green-weak or green-blind (deutan)</source>
        <translation>Grünschwach oder grünblind (deutan)</translation>
    </message>
    <message>
        <source>Blue-weak or blue-blind (tritan)</source>
        <translation>Blauschwach oder blaublind (tritan)</translation>
    </message>
    <message>
        <source>See the flags as others see them</source>
        <translation>Die Flaggen sehen, wie andere sie sehen</translation>
    </message>
    <message>
        <source>True colours</source>
        <translation>Echte Farben</translation>
    </message>
    <message>
        <source>As with protanopia (simulated)</source>
        <translation>Wie bei Protanopie (Simulation)</translation>
    </message>
    <message>
        <source>As with deuteranopia (simulated)</source>
        <translation>Wie bei Deuteranopie (Simulation)</translation>
    </message>
    <message>
        <source>As with tritanopia (simulated)</source>
        <translation>Wie bei Tritanopie (Simulation)</translation>
    </message>
    <message>
        <source>Pairs of flags that look the same to you are not drilled. Seeing as others see changes the pictures of the progress window, the printed flashcards and the guide; practice always shows the true colours.</source>
        <translation>Flaggenpaare, die für Sie gleich aussehen, werden nicht geübt. Sehen, wie andere sehen, ändert die Bilder des Fortschrittsfensters, der gedruckten Karten und der Anleitung; das Training zeigt immer die echten Farben.</translation>
    </message>
    <message>
        <source>My colour &amp;vision:</source>
        <translation>Mein Farbense&amp;hen:</translation>
    </message>
    <message>
        <source>See flags a&amp;s:</source>
        <translation>Flaggen &amp;zeigen wie:</translation>
    </message>
    <message>
        <source>Show flags as they are really s&amp;een</source>
        <translation>Flaggen so zeigen, wie man sie &amp;wirklich sieht</translation>
    </message>
    <message>
        <source>Show flags as they are really seen</source>
        <translation>Flaggen so zeigen, wie man sie wirklich sieht</translation>
    </message>
    <message>
        <source>In practice, a flag asked about is then shown flying in the wind, from the other side, far away, against the light or at dusk, as a signaller sees it.</source>
        <translation>Beim Üben wird die Flagge einer Frage dann im Wind wehend, von der anderen Seite, in der Ferne, im Gegenlicht oder in der Dämmerung gezeigt, so wie ein Signalgast sie sieht.</translation>
    </message>
    <message>
        <source>Pictures:</source>
        <translation>Bilder:</translation>
    </message>
</context>
<context>
    <name>PrintCardsDialog</name>
    <message>
        <source>Print Flashcards</source>
        <translation>Lernkarten drucken</translation>
    </message>
    <message>
        <source>Print flashcards</source>
        <translation>Lernkarten drucken</translation>
    </message>
    <message>
        <source>Cards to print</source>
        <translation>Zu druckende Karten</translation>
    </message>
    <message>
        <source>The forty flags and pennants</source>
        <translation>Die vierzig Flaggen und Wimpel</translation>
    </message>
    <message>
        <source>The %1 two-flag signals</source>
        <translation>Die %1 Zweiflaggensignale</translation>
    </message>
    <message>
        <source>Both flags and signals</source>
        <translation>Flaggen und Signale</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>US Letter</translation>
    </message>
    <message>
        <source>Cards per page</source>
        <translation>Karten pro Seite</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 Karten</translation>
    </message>
    <message>
        <source>&amp;Cards:</source>
        <translation>&amp;Karten:</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <source>Fronts come on odd pages and backs on even pages: print on both sides, flipping on the long edge, and cut along the marks.</source>
        <translation>Vorderseiten stehen auf ungeraden, Rückseiten auf geraden Seiten: Drucken Sie beidseitig, Wenden an der langen Kante, und schneiden Sie an den Marken entlang.</translation>
    </message>
    <message>
        <source>How to print</source>
        <translation>So wird gedruckt</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>&amp;Save as PDF…</source>
        <translation>Als PD&amp;F speichern…</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save Flashcards as PDF</source>
        <translation>Lernkarten als PDF speichern</translation>
    </message>
    <message>
        <source>pennolo-flashcards.pdf</source>
        <translation>pennolo-lernkarten.pdf</translation>
    </message>
    <message>
        <source>The flashcards could not be sent to the printer %1.</source>
        <translation>Die Lernkarten konnten nicht an den Drucker %1 gesendet werden.</translation>
    </message>
    <message>
        <source>Cards per pa&amp;ge:</source>
        <translation>Karten pro &amp;Seite:</translation>
    </message>
    <message>
        <source>As Preferences ask, the fronts are printed as seen with protanopia (simulated), and each page says so.</source>
        <translation>Wie in den Einstellungen gewünscht, werden die Vorderseiten so gedruckt, wie man sie bei Protanopie sieht (Simulation), und jede Seite sagt es.</translation>
    </message>
    <message>
        <source>As Preferences ask, the fronts are printed as seen with deuteranopia (simulated), and each page says so.</source>
        <translation>Wie in den Einstellungen gewünscht, werden die Vorderseiten so gedruckt, wie man sie bei Deuteranopie sieht (Simulation), und jede Seite sagt es.</translation>
    </message>
    <message>
        <source>As Preferences ask, the fronts are printed as seen with tritanopia (simulated), and each page says so.</source>
        <translation>Wie in den Einstellungen gewünscht, werden die Vorderseiten so gedruckt, wie man sie bei Tritanopie sieht (Simulation), und jede Seite sagt es.</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Pennolo progress</source>
        <translation>Pennolo – Fortschritt</translation>
    </message>
    <message>
        <source>Details of the flag under the mouse or the focus</source>
        <translation>Angaben zur Flagge unter der Maus oder mit dem Fokus</translation>
    </message>
    <message>
        <source>Point at a flag or move to it with the arrow keys to see its figures; click it or press Enter to see it in the main window.</source>
        <translation>Zeigen Sie auf eine Flagge oder gehen Sie mit den Pfeiltasten zu ihr, um ihre Zahlen zu sehen; klicken Sie sie an oder drücken Sie die Eingabetaste, um sie im Hauptfenster zu sehen.</translation>
    </message>
    <message>
        <source>&amp;Export progress…</source>
        <translation>Fortschritt &amp;exportieren…</translation>
    </message>
    <message>
        <source>Export progress as CSV files</source>
        <translation>Fortschritt als CSV-Dateien exportieren</translation>
    </message>
    <message>
        <source>&amp;Reset progress…</source>
        <translation>Fortschritt &amp;zurücksetzen…</translation>
    </message>
    <message>
        <source>Reset progress</source>
        <translation>Fortschritt zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Flaggen</translation>
    </message>
    <message>
        <source>Two-flag signals</source>
        <translation>Zweiflaggensignale</translation>
    </message>
    <message>
        <source>Due now:</source>
        <translation>Jetzt fällig:</translation>
    </message>
    <message>
        <source>Due by the end of tomorrow:</source>
        <translation>Bis morgen Abend fällig:</translation>
    </message>
    <message>
        <source>Due within seven days:</source>
        <translation>Binnen sieben Tagen fällig:</translation>
    </message>
    <message>
        <source>Learnt:</source>
        <translation>Gelernt:</translation>
    </message>
    <message>
        <source>&amp;Practise these flags</source>
        <translation>Diese Flaggen &amp;üben</translation>
    </message>
    <message>
        <source>Practise the flags most often mixed up</source>
        <translation>Die am häufigsten verwechselten Flaggen üben</translation>
    </message>
    <message>
        <source>The last signal-lamp drills</source>
        <translation>Die letzten Übungen mit der Signallampe</translation>
    </message>
    <message>
        <source>%1 of %2 cards</source>
        <translation>%1 von %2 Karten</translation>
    </message>
    <message>
        <source>%1: %2 of %3 right (%4%)</source>
        <translation>%1: %2 von %3 richtig (%4 %)</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>Noch keine Antworten.</translation>
    </message>
    <message>
        <source>%1: %2 of %3 right at %4 wpm, %5</source>
        <translation>%1: %2 von %3 richtig bei %4 WpM, %5</translation>
    </message>
    <message>
        <source>light only</source>
        <translation>nur Licht</translation>
    </message>
    <message>
        <source>light and sound</source>
        <translation>Licht und Ton</translation>
    </message>
    <message>
        <source>No drills yet.</source>
        <translation>Noch keine Übungen.</translation>
    </message>
    <message>
        <source>Export progress to a folder</source>
        <translation>Fortschritt in einen Ordner exportieren</translation>
    </message>
    <message>
        <source>Progress exported</source>
        <translation>Fortschritt exportiert</translation>
    </message>
    <message>
        <source>cards.csv and reviews.csv are in %1.</source>
        <translation>cards.csv und reviews.csv liegen in %1.</translation>
    </message>
    <message>
        <source>Progress not exported</source>
        <translation>Fortschritt nicht exportiert</translation>
    </message>
    <message>
        <source>Start afresh, as if no flag had ever been practised? The old progress file is kept beside the new one.</source>
        <translation>Neu anfangen, als wäre nie eine Flagge geübt worden? Die alte Fortschrittsdatei bleibt neben der neuen erhalten.</translation>
    </message>
    <message>
        <source>Progress not reset</source>
        <translation>Fortschritt nicht zurückgesetzt</translation>
    </message>
    <message>
        <source>Progress reset</source>
        <translation>Fortschritt zurückgesetzt</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Flags, by how ready you are for each</source>
        <translation>Die Flaggen, danach, wie bereit Sie für jede sind</translation>
    </message>
    <message>
        <source>Two-flag signals, by how ready you are for each</source>
        <translation>Die Zweiflaggensignale, danach, wie bereit Sie für jedes sind</translation>
    </message>
    <message>
        <source>Right answers in the last %1 days:</source>
        <translation>Richtige Antworten der letzten %1 Tage:</translation>
    </message>
    <message>
        <source>&amp;Answers per day</source>
        <translation>&amp;Antworten pro Tag</translation>
    </message>
    <message>
        <source>&amp;Mixed up</source>
        <translation>&amp;Verwechselt</translation>
    </message>
    <message>
        <source>&amp;Lamp drills</source>
        <translation>&amp;Lampenübungen</translation>
    </message>
    <message>
        <source>Share right per rule of the hoist</source>
        <translation>Anteil richtiger Antworten je Regel des Flaggensignals</translation>
    </message>
    <message>
        <source>The last answers of the hoist drills</source>
        <translation>Die letzten Antworten der Übungen mit Flaggensignalen</translation>
    </message>
    <message>
        <source>&amp;Hoist drills</source>
        <translation>Übungen mit &amp;Flaggensignalen</translation>
    </message>
    <message>
        <source>Ready: %1% of your courses&apos; cards would be answered right by %2.</source>
        <translation>Bereit: %1 % der Karten Ihrer Kurse würden bis %2 richtig beantwortet.</translation>
    </message>
    <message>
        <source>%1: flashing-light exam %2, %3 of %4 points (%5 for the groups, %6 for the meanings) at %7 wpm, %8</source>
        <translation>%1: Lichtsignalprüfung %2, %3 von %4 Punkten (%5 für die Gruppen, %6 für die Bedeutungen) bei %7 WpM, %8</translation>
    </message>
    <message>
        <source>%1, sent by hand</source>
        <translation>%1, von Hand gegeben</translation>
    </message>
    <message>
        <source>%1, across the water</source>
        <translation>%1, über das Wasser</translation>
    </message>
    <message>
        <source>%1, letters spaced as at %2 wpm</source>
        <translation>%1, Buchstabenabstände wie bei %2 WpM</translation>
    </message>
    <message>
        <source>%1; most missed %2</source>
        <translation>%1; am häufigsten verfehlt: %2</translation>
    </message>
    <message>
        <source>First substitute: %1 of %2 right (%3%)</source>
        <translation>Erster Hilfsstander: %1 von %2 richtig (%3 %)</translation>
    </message>
    <message>
        <source>Second substitute: %1 of %2 right (%3%)</source>
        <translation>Zweiter Hilfsstander: %1 von %2 richtig (%3 %)</translation>
    </message>
    <message>
        <source>Third substitute: %1 of %2 right (%3%)</source>
        <translation>Dritter Hilfsstander: %1 von %2 richtig (%3 %)</translation>
    </message>
    <message>
        <source>Decimal point: %1 of %2 right (%3%)</source>
        <translation>Dezimalzeichen: %1 von %2 richtig (%3 %)</translation>
    </message>
    <message>
        <source>No answers that needed a substitute or a decimal point yet.</source>
        <translation>Noch keine Antworten, die einen Hilfsstander oder ein Dezimalzeichen brauchten.</translation>
    </message>
    <message>
        <source>%1 Make the hoist of %2: %3</source>
        <translation>%1 Flaggensignal für %2 setzen: %3</translation>
    </message>
    <message>
        <source>%1 Read the hoist of %2: %3</source>
        <translation>%1 Flaggensignal %2 lesen: %3</translation>
    </message>
    <message>
        <source>No hoist drills yet.</source>
        <translation>Noch keine Übungen mit Flaggensignalen.</translation>
    </message>
    <message>
        <source>Replace the earlier export?</source>
        <translation>Den früheren Export ersetzen?</translation>
    </message>
    <message>
        <source>%1 already holds an export (%2). Replace it with the progress of now?</source>
        <translation>%1 enthält schon einen Export (%2). Durch den jetzigen Fortschritt ersetzen?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Progress starts afresh. There was no progress file to keep.</source>
        <translation>Der Fortschritt beginnt neu. Es gab keine Fortschrittsdatei zu behalten.</translation>
    </message>
    <message>
        <source>Progress starts afresh. The old progress is kept in %1.</source>
        <translation>Der Fortschritt beginnt neu. Der alte Fortschritt bleibt in %1 erhalten.</translation>
    </message>
    <message>
        <source>Car&amp;ds</source>
        <translation>&amp;Karten</translation>
    </message>
    <message>
        <source>Hoists made</source>
        <translation>Flaggensignale gesetzt</translation>
    </message>
    <message>
        <source>Hoists read</source>
        <translation>Flaggensignale gelesen</translation>
    </message>
    <message>
        <source>Groups read from the lamp</source>
        <translation>Gruppen von der Signallampe gelesen</translation>
    </message>
    <message>
        <source>Groups typed</source>
        <translation>Gruppen eingetippt</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>How likely you are to answer each right by the horizon.</source>
        <translation>Wie wahrscheinlich Sie jede bis zum Stichtag richtig beantworten.</translation>
    </message>
    <message>
        <source>Fluency</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Whether you answered each right and in time the last three times.</source>
        <translation>Ob Sie jede die letzten drei Male richtig und rechtzeitig beantwortet haben.</translation>
    </message>
    <message>
        <source>Green: fluent. Orange: practised, not yet fluent. Grey: not practised yet.</source>
        <translation>Grün: sicher. Orange: geübt, noch nicht sicher. Grau: noch nicht geübt.</translation>
    </message>
    <message>
        <source>T&amp;int by:</source>
        <translation>Fär&amp;bung nach:</translation>
    </message>
    <message>
        <source>&amp;Sending</source>
        <translation>&amp;Geben</translation>
    </message>
    <message>
        <source>Texts sent with the key</source>
        <translation>Mit der Taste gegebene Texte</translation>
    </message>
    <message>
        <source>The flags are shown as seen with protanopia (simulated).</source>
        <translation>Die Flaggen werden so gezeigt, wie man sie bei Protanopie sieht (Simulation).</translation>
    </message>
    <message>
        <source>The flags are shown as seen with deuteranopia (simulated).</source>
        <translation>Die Flaggen werden so gezeigt, wie man sie bei Deuteranopie sieht (Simulation).</translation>
    </message>
    <message>
        <source>The flags are shown as seen with tritanopia (simulated).</source>
        <translation>Die Flaggen werden so gezeigt, wie man sie bei Tritanopie sieht (Simulation).</translation>
    </message>
    <message>
        <source>Contrast round on the &amp;top pairs</source>
        <translation>Kontrastrunde mit den ersten Paa&amp;ren</translation>
    </message>
    <message>
        <source>A contrast round on the live pairs mixed up most</source>
        <translation>Eine Kontrastrunde mit den offenen Paaren, die am meisten verwechselt werden</translation>
    </message>
    <message>
        <source>Race signals</source>
        <translation>Wettfahrtsignale</translation>
    </message>
    <message>
        <source>Race signals by their kind, by how ready you are for each</source>
        <translation>Die Wettfahrtsignale nach ihrer Art, danach, wie bereit Sie für jedes sind</translation>
    </message>
    <message>
        <source>The last start-sequence drills</source>
        <translation>Die letzten Übungen zum Startverfahren</translation>
    </message>
    <message>
        <source>Start se&amp;quences</source>
        <translation>S&amp;tartverfahren</translation>
    </message>
    <message>
        <source>%1: %2 of %3 questions right</source>
        <translation>%1: %2 von %3 Fragen richtig</translation>
    </message>
    <message>
        <source>No start sequences yet.</source>
        <translation>Noch keine Startverfahren.</translation>
    </message>
    <message>
        <source>Flags and hoists named at a glance</source>
        <translation>Auf einen Blick benannte Flaggen und Flaggensignale</translation>
    </message>
    <message>
        <source>&amp;Flash rounds</source>
        <translation>Bl&amp;itzrunden</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>QuestionView</name>
    <message>
        <source>The flags asked about</source>
        <translation>Die gefragten Flaggen</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Signal lamp</source>
        <translation>Signallampe</translation>
    </message>
    <message>
        <source>&amp;Play again</source>
        <translation>Wieder&amp;holen</translation>
    </message>
    <message>
        <source>Play the Morse again</source>
        <translation>Morse wiederholen</translation>
    </message>
    <message>
        <source>Type the flag&apos;s key: a letter, a digit, or , . / for the substitutes and # for the code pennant.</source>
        <translation>Tippen Sie die Taste der Flagge: einen Buchstaben, eine Ziffer, oder , . / für die Hilfsstander und # für den Signalbuchwimpel.</translation>
    </message>
    <message>
        <source>What is this flag called?</source>
        <translation>Wie heißt diese Flagge?</translation>
    </message>
    <message>
        <source>Which flag is this?</source>
        <translation>Welche Flagge ist das?</translation>
    </message>
    <message>
        <source>What does this flag mean when it is flown alone?</source>
        <translation>Was bedeutet diese Flagge, wenn sie allein gesetzt ist?</translation>
    </message>
    <message>
        <source>Which flag, flown alone, means this?</source>
        <translation>Welche Flagge bedeutet allein gesetzt dies?</translation>
    </message>
    <message>
        <source>Which flag has this Morse code?</source>
        <translation>Welche Flagge hat diesen Morsecode?</translation>
    </message>
    <message>
        <source>What does this hoist signal?</source>
        <translation>Was bedeutet dieses Flaggensignal?</translation>
    </message>
    <message>
        <source>Which hoist signals this?</source>
        <translation>Welches Flaggensignal bedeutet dies?</translation>
    </message>
    <message>
        <source>Choice %1</source>
        <translation>Auswahl %1</translation>
    </message>
    <message>
        <source>Choice %1: %2</source>
        <translation>Auswahl %1: %2</translation>
    </message>
    <message>
        <source>Right answer, %1</source>
        <translation>Richtige Antwort, %1</translation>
    </message>
    <message>
        <source>Your answer, %1</source>
        <translation>Ihre Antwort, %1</translation>
    </message>
    <message>
        <source>Which letter or digit does the lamp send?</source>
        <translation>Welchen Buchstaben oder welche Ziffer sendet die Lampe?</translation>
    </message>
    <message>
        <source>What does the letter the lamp sends mean as a single-letter signal?</source>
        <translation>Was bedeutet der Buchstabe, den die Lampe sendet, als Einbuchstabensignal?</translation>
    </message>
    <message>
        <source>What does the race committee mean by this signal?</source>
        <translation>Was teilt die Wettfahrtleitung mit diesem Signal mit?</translation>
    </message>
    <message>
        <source>Which signal does the race committee make for this?</source>
        <translation>Welches Signal setzt die Wettfahrtleitung dafür?</translation>
    </message>
    <message>
        <source>Which sounds go with this signal when it is displayed and when it is removed?</source>
        <translation>Welche Schallsignale gehören zu diesem Signal, wenn es gesetzt und wenn es niedergeholt wird?</translation>
    </message>
    <message>
        <source>At a race, what does this flag mean?</source>
        <translation>Was bedeutet diese Flagge bei einer Wettfahrt?</translation>
    </message>
    <message>
        <source>In the International Code, what does this flag mean when it is flown alone?</source>
        <translation>Was bedeutet diese Flagge allein gesetzt im Internationalen Signalbuch?</translation>
    </message>
</context>
<context>
    <name>ResultTable</name>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Ihre Antwort</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Every question with your answer and the right one</source>
        <translation>Jede Frage mit Ihrer Antwort und der richtigen</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>not answered</source>
        <translation>nicht beantwortet</translation>
    </message>
    <message>
        <source>✓ Right</source>
        <translation>✓ Richtig</translation>
    </message>
    <message>
        <source>✗ Wrong</source>
        <translation>✗ Falsch</translation>
    </message>
    <message>
        <source>✗ Not answered</source>
        <translation>✗ Nicht beantwortet</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>SendingHistory</name>
    <message>
        <source>The last texts sent with the key, with the figures of the keying</source>
        <translation>Die zuletzt mit der Taste gegebenen Texte, mit den Werten des Gebens</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Verlangt</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Gelesen</translation>
    </message>
    <message>
        <source>Words a minute</source>
        <translation>Wörter pro Minute</translation>
    </message>
    <message>
        <source>Dah to dit</source>
        <translation>Strich zu Punkt</translation>
    </message>
    <message>
        <source>Letter spacing (dits)</source>
        <translation>Buchstabenabstand (Punkte)</translation>
    </message>
    <message>
        <source>Dits vary (%)</source>
        <translation>Streuung der Punkte (%)</translation>
    </message>
    <message>
        <source>Dahs vary (%)</source>
        <translation>Streuung der Striche (%)</translation>
    </message>
    <message>
        <source>Nothing sent yet.</source>
        <translation>Noch nichts gegeben.</translation>
    </message>
</context>
<context>
    <name>SendingPage</name>
    <message>
        <source>What to send</source>
        <translation>Was zu geben ist</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Signal lamp: hold the left mouse button on it to key</source>
        <translation>Signallampe: zum Geben die linke Maustaste darauf gedrückt halten</translation>
    </message>
    <message>
        <source>Single letters and figures</source>
        <translation>Einzelne Buchstaben und Ziffern</translation>
    </message>
    <message>
        <source>Groups of five characters</source>
        <translation>Gruppen aus fünf Zeichen</translation>
    </message>
    <message>
        <source>Procedure signals</source>
        <translation>Verfahrenssignale</translation>
    </message>
    <message>
        <source>Sending test</source>
        <translation>Gebeprüfung</translation>
    </message>
    <message>
        <source> words a minute</source>
        <translation> Wörter pro Minute</translation>
    </message>
    <message>
        <source>Speed asked for</source>
        <translation>Verlangtes Tempo</translation>
    </message>
    <message>
        <source>S&amp;peed:</source>
        <translation>Tem&amp;po:</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Beginnen</translation>
    </message>
    <message>
        <source>Start sending</source>
        <translation>Mit dem Geben beginnen</translation>
    </message>
    <message>
        <source>Ho&amp;me</source>
        <translation>&amp;Startseite</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>Done: read what was keyed</source>
        <translation>Fertig: das Gegebene lesen</translation>
    </message>
    <message>
        <source>What was read</source>
        <translation>Was gelesen wurde</translation>
    </message>
    <message>
        <source>Figures of your keying</source>
        <translation>Werte Ihres Gebens</translation>
    </message>
    <message>
        <source>Show it sent &amp;right</source>
        <translation>Richtig gegeben &amp;zeigen</translation>
    </message>
    <message>
        <source>Show the text sent right on the lamp at your speed</source>
        <translation>Den Text richtig gegeben auf der Lampe in Ihrem Tempo zeigen</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächster</translation>
    </message>
    <message>
        <source>Next text</source>
        <translation>Nächster Text</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Noch einmal</translation>
    </message>
    <message>
        <source>Choose what to send again</source>
        <translation>Erneut wählen, was zu geben ist</translation>
    </message>
    <message>
        <source>Text %1 of %2</source>
        <translation>Text %1 von %2</translation>
    </message>
    <message>
        <source>What does the signal %1 mean?</source>
        <translation>Was bedeutet das Signal %1?</translation>
    </message>
    <message>
        <source>Send: %1</source>
        <translation>Geben Sie: %1</translation>
    </message>
    <message>
        <source>%1. Key it with the space bar or the left mouse button on the lamp, then press Enter.</source>
        <translation>%1. Geben Sie ihn mit der Leertaste oder der linken Maustaste auf der Lampe und drücken Sie dann die Eingabetaste.</translation>
    </message>
    <message>
        <source>%1 Right.</source>
        <translation>%1 Richtig.</translation>
    </message>
    <message>
        <source>%1 It means: %2</source>
        <translation>%1 Es bedeutet: %2</translation>
    </message>
    <message>
        <source>Key the text first, then press Enter.</source>
        <translation>Geben Sie zuerst den Text und drücken Sie dann die Eingabetaste.</translation>
    </message>
    <message>
        <source>%1 Read right</source>
        <translation>%1 Richtig gelesen</translation>
    </message>
    <message>
        <source>%1 Not read as asked</source>
        <translation>%1 Nicht wie verlangt gelesen</translation>
    </message>
    <message>
        <source>Press Enter for the next text.</source>
        <translation>Drücken Sie die Eingabetaste für den nächsten Text.</translation>
    </message>
    <message>
        <source>%1 %2 not read</source>
        <translation>%1 %2 nicht gelesen</translation>
    </message>
    <message>
        <source>%1 %2 read as %3</source>
        <translation>%1 %2 als %3 gelesen</translation>
    </message>
    <message>
        <source>Speed: %1 words a minute (%2 asked).</source>
        <translation>Tempo: %1 Wörter pro Minute (verlangt: %2).</translation>
    </message>
    <message>
        <source>Dah to dit: %1 to 1 (%2 to 1 is standard).</source>
        <translation>Strich zu Punkt: %1 zu 1 (üblich ist %2 zu 1).</translation>
    </message>
    <message>
        <source>Letter spacing: %1 dits (%2 is standard).</source>
        <translation>Buchstabenabstand: %1 Punkte (üblich ist %2).</translation>
    </message>
    <message>
        <source>Word spacing: %1 dits (%2 is standard).</source>
        <translation>Wortabstand: %1 Punkte (üblich ist %2).</translation>
    </message>
    <message>
        <source>Evenness: your dits vary by %1 %, your dahs by %2 %.</source>
        <translation>Gleichmäßigkeit: Ihre Punkte streuen um %1 %, Ihre Striche um %2 %.</translation>
    </message>
    <message>
        <source>%1 Sending test passed</source>
        <translation>%1 Gebeprüfung bestanden</translation>
    </message>
    <message>
        <source>%1 Sending test not passed</source>
        <translation>%1 Gebeprüfung nicht bestanden</translation>
    </message>
    <message>
        <source>%1 of %2 characters read right in their place (%3 %; %4 % passes).</source>
        <translation>%1 von %2 Zeichen an ihrer Stelle richtig gelesen (%3 %; bestanden ab %4 %).</translation>
    </message>
    <message>
        <source>Sending drill done</source>
        <translation>Gebeübung beendet</translation>
    </message>
    <message>
        <source>%1 of %2 characters read right (%3 %).</source>
        <translation>%1 von %2 Zeichen richtig gelesen (%3 %).</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>On average:</source>
        <translation>Im Durchschnitt:</translation>
    </message>
    <message>
        <source>Sending Morse by light</source>
        <translation>Morsezeichen mit Licht geben</translation>
    </message>
    <message>
        <source>Choose what to send and the speed, then press Enter to start.</source>
        <translation>Wählen Sie, was Sie geben, und das Tempo, und drücken Sie die Eingabetaste zum Beginnen.</translation>
    </message>
    <message>
        <source>&amp;Stop the test</source>
        <translation>Prüfung &amp;abbrechen</translation>
    </message>
    <message>
        <source>&amp;Go on</source>
        <translation>&amp;Weitermachen</translation>
    </message>
    <message>
        <source>The sending test under way stops without its result; the texts sent so far stay in your progress.</source>
        <translation>Die laufende Gebeprüfung endet ohne Ergebnis; die bisher gegebenen Texte bleiben in Ihrem Fortschritt.</translation>
    </message>
    <message>
        <source>&amp;What to send:</source>
        <translation>&amp;Was geben:</translation>
    </message>
    <message>
        <source>Asked: %1. Read: %2.</source>
        <translation>Verlangt: %1. Gelesen: %2.</translation>
    </message>
    <message>
        <source>Evenness: your dits vary by %1 %.</source>
        <translation>Gleichmäßigkeit: Ihre Punkte streuen um %1 %.</translation>
    </message>
    <message>
        <source>Evenness: your dahs vary by %1 %.</source>
        <translation>Gleichmäßigkeit: Ihre Striche streuen um %1 %.</translation>
    </message>
    <message>
        <source>Pennolo sending</source>
        <translation>Pennolo – Geben</translation>
    </message>
</context>
<context>
    <name>StartDrillPage</name>
    <message>
        <source>Start sequence</source>
        <translation>Startverfahren</translation>
    </message>
    <message>
        <source>A race&apos;s start, signal by signal: the committee boat raises and lowers its flags with their sounds, and stops now and then to ask you.</source>
        <translation>Der Start einer Wettfahrt, Signal für Signal: Das Startschiff setzt und streicht seine Flaggen mit ihren Schallsignalen und hält ab und zu an, um Sie zu fragen.</translation>
    </message>
    <message>
        <source>Preparatory signal</source>
        <translation>Vorbereitungssignal</translation>
    </message>
    <message>
        <source>&amp;Preparatory signal:</source>
        <translation>&amp;Vorbereitungssignal:</translation>
    </message>
    <message>
        <source>Nothing goes wrong</source>
        <translation>Alles läuft glatt</translation>
    </message>
    <message>
        <source>Some boats are over the line</source>
        <translation>Einige Boote sind über der Linie</translation>
    </message>
    <message>
        <source>Too many boats are over the line</source>
        <translation>Zu viele Boote sind über der Linie</translation>
    </message>
    <message>
        <source>The start is postponed during the sequence</source>
        <translation>Der Start wird während des Startverfahrens verschoben</translation>
    </message>
    <message>
        <source>What happens at the start</source>
        <translation>Was beim Start geschieht</translation>
    </message>
    <message>
        <source>&amp;What happens:</source>
        <translation>&amp;Was geschieht:</translation>
    </message>
    <message>
        <source>Compressed: a minute lasts six seconds</source>
        <translation>Gerafft: eine Minute dauert sechs Sekunden</translation>
    </message>
    <message>
        <source>Real time</source>
        <translation>Echtzeit</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Zeit:</translation>
    </message>
    <message>
        <source>Ho&amp;me</source>
        <translation>&amp;Startseite</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Beginnen</translation>
    </message>
    <message>
        <source>Start the sequence</source>
        <translation>Das Startverfahren beginnen</translation>
    </message>
    <message>
        <source>What the committee did last</source>
        <translation>Was die Wettfahrtleitung zuletzt tat</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>Stop the sequence</source>
        <translation>Das Startverfahren anhalten</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Noch einmal</translation>
    </message>
    <message>
        <source>Set up another sequence</source>
        <translation>Ein weiteres Startverfahren einrichten</translation>
    </message>
    <message>
        <source>The sequence is about to begin.</source>
        <translation>Das Startverfahren beginnt gleich.</translation>
    </message>
    <message>
        <source>Choice %1: %2</source>
        <translation>Auswahl %1: %2</translation>
    </message>
    <message>
        <source>✓ Right: %1</source>
        <translation>✓ Richtig: %1</translation>
    </message>
    <message>
        <source>✗ The answer: %1</source>
        <translation>✗ Die Antwort: %1</translation>
    </message>
    <message>
        <source>The sequence is over. You answered %1 of %2 questions right.</source>
        <translation>Das Startverfahren ist vorbei. Sie haben %1 von %2 Fragen richtig beantwortet.</translation>
    </message>
    <message>
        <source>This answer could not be saved: %1</source>
        <translation>Diese Antwort konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>StudyPage</name>
    <message>
        <source>Back to the home</source>
        <translation>Zurück zur Startseite</translation>
    </message>
</context>
<context>
    <name>StudyWindow</name>
    <message>
        <source>&amp;Leave it</source>
        <translation>&amp;Verlassen</translation>
    </message>
    <message>
        <source>&amp;Go on</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Close the window</source>
        <translation>Fenster &amp;schließen</translation>
    </message>
    <message>
        <source>Start se&amp;quence…</source>
        <translation>Sta&amp;rtverfahren…</translation>
    </message>
    <message>
        <source>Start-sequence drill</source>
        <translation>Übung zum Startverfahren</translation>
    </message>
    <message>
        <source>Fl&amp;ash round…</source>
        <translation>Bl&amp;itzrunde…</translation>
    </message>
    <message>
        <source>Flash round: flags at a glance</source>
        <translation>Blitzrunde: Flaggen auf einen Blick</translation>
    </message>
</context>
<context>
    <name>SyncDialog</name>
    <message>
        <source>Keep Progress in Step</source>
        <translation>Fortschritt abgleichen</translation>
    </message>
    <message>
        <source>Keep progress in step through a folder</source>
        <translation>Fortschritt über einen Ordner abgleichen</translation>
    </message>
    <message>
        <source>Pennolo can keep one progress on several computers through a folder that a synchronisation tool (Syncthing, Nextcloud, a network share) keeps alike on each of them. Each computer writes its answers to a file of its own in that folder and takes in the others&apos; answers.</source>
        <translation>Pennolo kann einen gemeinsamen Fortschritt auf mehreren Computern führen, über einen Ordner, den ein Synchronisierungswerkzeug (Syncthing, Nextcloud, eine Netzwerkfreigabe) auf allen gleich hält. Jeder Computer schreibt seine Antworten in eine eigene Datei in diesem Ordner und übernimmt die Antworten der anderen.</translation>
    </message>
    <message>
        <source>Shared folder</source>
        <translation>Gemeinsamer Ordner</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Wählen…</translation>
    </message>
    <message>
        <source>Choose the shared folder</source>
        <translation>Den gemeinsamen Ordner wählen</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Stop keeping progress in step</source>
        <translation>Den Abgleich des Fortschritts beenden</translation>
    </message>
    <message>
        <source>&amp;Merge now</source>
        <translation>Jetzt &amp;zusammenführen</translation>
    </message>
    <message>
        <source>Merge the folder&apos;s answers now</source>
        <translation>Die Antworten des Ordners jetzt zusammenführen</translation>
    </message>
    <message>
        <source>This computer&apos;s name</source>
        <translation>Name dieses Computers</translation>
    </message>
    <message>
        <source>This computer&apos;s device id</source>
        <translation>Gerätekennung dieses Computers</translation>
    </message>
    <message>
        <source>Computers found in the folder</source>
        <translation>Im Ordner gefundene Computer</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Device id</source>
        <translation>Gerätekennung</translation>
    </message>
    <message>
        <source>Last answer</source>
        <translation>Letzte Antwort</translation>
    </message>
    <message>
        <source>The last merge</source>
        <translation>Die letzte Zusammenführung</translation>
    </message>
    <message>
        <source>Shared folder:</source>
        <translation>Gemeinsamer Ordner:</translation>
    </message>
    <message>
        <source>This computer&apos;s &amp;name:</source>
        <translation>&amp;Name dieses Computers:</translation>
    </message>
    <message>
        <source>Device id:</source>
        <translation>Gerätekennung:</translation>
    </message>
    <message>
        <source>Computers found:</source>
        <translation>Gefundene Computer:</translation>
    </message>
    <message>
        <source>Last merge:</source>
        <translation>Letzte Zusammenführung:</translation>
    </message>
    <message>
        <source>Choose the Shared Folder</source>
        <translation>Gemeinsamen Ordner wählen</translation>
    </message>
    <message>
        <source>None: progress is kept on this computer only</source>
        <translation>Keiner: Der Fortschritt bleibt nur auf diesem Computer</translation>
    </message>
    <message>
        <source>(not named)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>%1 (this computer)</source>
        <translation>%1 (dieser Computer)</translation>
    </message>
    <message>
        <source>No answer yet</source>
        <translation>Noch keine Antwort</translation>
    </message>
    <message>
        <source>Nothing is merged while no folder is chosen.</source>
        <translation>Solange kein Ordner gewählt ist, wird nichts zusammengeführt.</translation>
    </message>
    <message>
        <source>Not merged yet.</source>
        <translation>Noch nicht zusammengeführt.</translation>
    </message>
    <message>
        <source>Merged at %1.</source>
        <translation>Zusammengeführt am %1.</translation>
    </message>
    <message>
        <source>Merged in part at %1.</source>
        <translation>Teilweise zusammengeführt am %1.</translation>
    </message>
    <message>
        <source>Answers taken in from other computers: %1.</source>
        <translation>Von anderen Computern übernommene Antworten: %1.</translation>
    </message>
    <message>
        <source>Answers taken back by an undo or a reset on another computer: %1.</source>
        <translation>Durch Rücknahme oder Zurücksetzen auf einem anderen Computer zurückgenommene Antworten: %1.</translation>
    </message>
</context>
<context>
    <name>TarnwickLegals</name>
    <message>
        <source>Pennolo emblem</source>
        <translation>Pennolo-Emblem</translation>
    </message>
    <message>
        <source>Ensign</source>
        <translation>Nationalflagge</translation>
    </message>
</context>
<context>
    <name>TarnwickSoft</name>
    <message>
        <source>Tarnwick Software emblem</source>
        <translation>Emblem von Tarnwick Software</translation>
    </message>
    <message>
        <source>Legal notice</source>
        <translation>Rechtliche Hinweise</translation>
    </message>
</context>
<context>
    <name>ThresholdChart</name>
    <message>
        <source>Flash round thresholds per day over the last %1 days</source>
        <translation>Schwellen der Blitzrunden pro Tag in den letzten %1 Tagen</translation>
    </message>
    <message>
        <source>Single flags on %1: %2 ms on average, %3 ms at best.</source>
        <translation>Einzelne Flaggen am %1: im Mittel %2 ms, bestenfalls %3 ms.</translation>
    </message>
    <message>
        <source>Two-flag hoists on %1: %2 ms on average, %3 ms at best.</source>
        <translation>Zweiflaggensignale am %1: im Mittel %2 ms, bestenfalls %3 ms.</translation>
    </message>
    <message>
        <source>No flash round has settled in these days.</source>
        <translation>In diesen Tagen hat sich keine Blitzrunde eingependelt.</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>How briefly a picture can show for you to know four in five. Solid: single flags; dashed: hoists. Dot: the day&apos;s mean; ring: its best. Lower is quicker.</source>
        <translation>Wie kurz ein Bild zu sehen sein muss, damit Sie vier von fünf erkennen. Durchgezogen: einzelne Flaggen; gestrichelt: Flaggensignale. Punkt: das Mittel des Tages; Ring: das Beste. Niedriger ist schneller.</translation>
    </message>
</context>
<context>
    <name>accessibility</name>
    <message>
        <source>A flag</source>
        <translation>Eine Flagge</translation>
    </message>
    <message>
        <source>A picture</source>
        <translation>Ein Bild</translation>
    </message>
</context>
<context>
    <name>bitmapfile</name>
    <message>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>es fehlt</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>es ist zu groß</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>es ist abgeschnitten</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>es enthält kein Bild</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Start with the practice window alone.</source>
        <translation>Nur mit dem Trainingsfenster starten.</translation>
    </message>
    <message>
        <source>Start with the progress window alone.</source>
        <translation>Nur mit dem Fortschrittsfenster starten.</translation>
    </message>
    <message>
        <source>Write printable flashcards to FILE.pdf and exit; needs no display.</source>
        <translation>Druckbare Lernkarten in FILE.pdf schreiben und beenden; braucht keine Anzeige.</translation>
    </message>
    <message>
        <source>Write the one-page reference sheet to FILE.pdf and exit; needs no display.</source>
        <translation>Die einseitige Übersicht in FILE.pdf schreiben und beenden; braucht keine Anzeige.</translation>
    </message>
    <message>
        <source>Write the learner&apos;s cards and reviews as two CSV files into DIR and exit; needs no display.</source>
        <translation>Die Karten und Wiederholungen des Lernenden als zwei CSV-Dateien in DIR schreiben und beenden; braucht keine Anzeige.</translation>
    </message>
    <message>
        <source>pennolo: a display is needed to open a window (DISPLAY or WAYLAND_DISPLAY is not set)</source>
        <translation>pennolo: Zum Öffnen eines Fensters wird eine Anzeige benötigt (DISPLAY oder WAYLAND_DISPLAY ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>Learn the signal flags of the International Code of Signals: their pictures, names, meanings and Morse code.</source>
        <translation>Die Signalflaggen des Internationalen Signalbuchs lernen: ihr Bild, ihren Namen, ihre Bedeutung und ihren Morsecode.</translation>
    </message>
    <message>
        <source>With --print-cards: which cards, flags, signals or all (the default).</source>
        <translation>Mit --print-cards: welche Karten, flags (Flaggen), signals (Signale) oder all (alle, die Vorgabe).</translation>
    </message>
    <message>
        <source>With --print-cards: the paper, a4 or letter (the default is the locale&apos;s).</source>
        <translation>Mit --print-cards: das Papier, a4 oder letter (Vorgabe ist das der Spracheinstellung).</translation>
    </message>
    <message>
        <source>pennolo: %1
Try &apos;pennolo --help&apos; for more information.
</source>
        <translation>pennolo: %1
„pennolo --help“ gibt weitere Auskunft.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>--cards takes flags, signals or all, not &apos;%1&apos;</source>
        <translation>--cards nimmt flags, signals oder all, nicht „%1“</translation>
    </message>
    <message>
        <source>--paper takes a4 or letter, not &apos;%1&apos;</source>
        <translation>--paper nimmt a4 oder letter, nicht „%1“</translation>
    </message>
    <message>
        <source>Print the hoist of GROUP (letters, digits and &apos;.&apos; for the decimal point) of one set of flags in the main window&apos;s keys, top first, and exit; needs no display.</source>
        <translation>Gibt das Flaggensignal für GROUP (Buchstaben, Ziffern und „.“ für das Dezimalzeichen) aus einem Flaggensatz in den Tasten des Hauptfensters aus, oben zuerst, und beendet sich; braucht keine Anzeige.</translation>
    </message>
    <message>
        <source>Print the group that the hoist typed as KEYS (the main window&apos;s keys, top first) reads, and exit; needs no display.</source>
        <translation>Gibt die Gruppe aus, die das als KEYS getippte Flaggensignal (Tasten des Hauptfensters, oben zuerst) bedeutet, und beendet sich; braucht keine Anzeige.</translation>
    </message>
    <message>
        <source>Start with the Hoists window alone.</source>
        <translation>Nur mit dem Fenster der Flaggensignale starten.</translation>
    </message>
    <message>
        <source>Write the hoist of the group given by --group to FILE.pdf and exit; needs no display.</source>
        <translation>Schreibt das Flaggensignal der mit --group angegebenen Gruppe in FILE.pdf und beendet sich; braucht keine Anzeige.</translation>
    </message>
    <message>
        <source>Open the signal-lamp drill on the flashing-light exam, ready to start with Enter.</source>
        <translation>Öffnet die Übung mit der Signallampe auf der Lichtsignalprüfung, bereit zum Start mit der Eingabetaste.</translation>
    </message>
    <message>
        <source>With --print-hoist: the group to hoist (letters, digits and &apos;.&apos; for the decimal point).</source>
        <translation>Mit --print-hoist: die zu heißende Gruppe (Buchstaben, Ziffern und „.“ für das Dezimalzeichen).</translation>
    </message>
    <message>
        <source>With --lamp-exam: the exam&apos;s number, 0 to 999999, to sit that exam again.</source>
        <translation>Mit --lamp-exam: die Nummer der Prüfung, 0 bis 999999, um diese Prüfung noch einmal abzulegen.</translation>
    </message>
    <message>
        <source>With --lamp-exam: send by light and sound, not by light alone.</source>
        <translation>Mit --lamp-exam: mit Licht und Ton senden, nicht nur mit Licht.</translation>
    </message>
    <message>
        <source>--print-hoist and --group go together</source>
        <translation>--print-hoist und --group gehören zusammen</translation>
    </message>
    <message>
        <source>--seed takes an exam number from 0 to 999999, not &apos;%1&apos;</source>
        <translation>--seed nimmt eine Prüfungsnummer von 0 bis 999999, nicht „%1“</translation>
    </message>
    <message>
        <source>%1 needs at least one character</source>
        <translation>%1 braucht mindestens ein Zeichen</translation>
    </message>
    <message>
        <source>--read-hoist takes the main window&apos;s keys (a-z, 0-9, &apos;,&apos;, &apos;.&apos;, &apos;/&apos; and &apos;#&apos;): &apos;%1&apos;, character %2 of &apos;%3&apos;, is none of them</source>
        <translation>--read-hoist nimmt die Tasten des Hauptfensters (a-z, 0-9, „,“, „.“, „/“ und „#“): „%1“, Zeichen %2 von „%3“, ist keine davon</translation>
    </message>
    <message>
        <source>%1 takes letters, digits and &apos;.&apos;: &apos;%2&apos;, character %3 of &apos;%4&apos;, is none of them</source>
        <translation>%1 nimmt Buchstaben, Ziffern und „.“: „%2“, Zeichen %3 von „%4“, ist nichts davon</translation>
    </message>
    <message>
        <source>--%1 is given more than once; give it once</source>
        <translation>--%1 ist mehrmals angegeben; geben Sie es nur einmal an</translation>
    </message>
    <message>
        <source>Open the sending drill, where you key Morse by light, ready to start with Enter.</source>
        <translation>Die Gebeübung öffnen, in der Sie Morsezeichen mit Licht geben, bereit zum Beginnen mit der Eingabetaste.</translation>
    </message>
    <message>
        <source>With --lamp-exam: the speed, 4 to 8 words a minute (the default is 4). With --send: the speed asked for, 4 to 20 words a minute (the default is 8).</source>
        <translation>Mit --lamp-exam: das Tempo, 4 bis 8 Wörter pro Minute (Vorgabe 4). Mit --send: das verlangte Tempo, 4 bis 20 Wörter pro Minute (Vorgabe 8).</translation>
    </message>
    <message>
        <source>choose one of --practice, --progress, --print-cards, --print-sheet, --export-progress, --hoist, --read-hoist, --hoists, --print-hoist, --lamp-exam and --send</source>
        <translation>wählen Sie nur eine von --practice, --progress, --print-cards, --print-sheet, --export-progress, --hoist, --read-hoist, --hoists, --print-hoist, --lamp-exam und --send</translation>
    </message>
    <message>
        <source>--wpm goes with --lamp-exam or --send</source>
        <translation>--wpm gehört zu --lamp-exam oder --send</translation>
    </message>
    <message>
        <source>--seed and --sound go with --lamp-exam</source>
        <translation>--seed und --sound gehören zu --lamp-exam</translation>
    </message>
    <message>
        <source>--wpm takes a speed from 4 to 20 with --send (from 4 to 8 with --lamp-exam), not &apos;%1&apos;</source>
        <translation>--wpm verlangt ein Tempo von 4 bis 20 mit --send (von 4 bis 8 mit --lamp-exam), nicht „%1“</translation>
    </message>
    <message>
        <source>--wpm takes a speed from 4 to 8 with --lamp-exam (from 4 to 20 with --send), not &apos;%1&apos;</source>
        <translation>--wpm verlangt ein Tempo von 4 bis 8 mit --lamp-exam (von 4 bis 20 mit --send), nicht „%1“</translation>
    </message>
    <message>
        <source>With --print-cards: the course whose cards are printed, by its id (the default is all, every flag and signal).</source>
        <translation>Mit --print-cards: der Kurs, dessen Karten gedruckt werden, nach seiner Kennung (vorgegeben ist all, alle Flaggen und Signale).</translation>
    </message>
    <message>
        <source>--course takes one of %1, not &apos;%2&apos;</source>
        <translation>--course nimmt eines von %1, nicht „%2“</translation>
    </message>
    <message>
        <source>With --print-cards: the flags as a colour vision sees them, protan, deutan or tritan, each page labelled.</source>
        <translation>Mit --print-cards: die Flaggen so, wie ein Farbensehen sie sieht, protan, deutan oder tritan, jede Seite beschriftet.</translation>
    </message>
    <message>
        <source>--vision takes protan, deutan or tritan, not &apos;%1&apos;</source>
        <translation>--vision nimmt protan, deutan oder tritan, nicht „%1“</translation>
    </message>
    <message>
        <source>--cards, --course, --paper and --vision go with --print-cards</source>
        <translation>--cards, --course, --paper und --vision gehören zu --print-cards</translation>
    </message>
</context>
<context>
    <name>courses</name>
    <message>
        <source>Every flag and signal</source>
        <translation>Alle Flaggen und Signale</translation>
    </message>
    <message>
        <source>The alphabet flags</source>
        <translation>Die Buchstabenflaggen</translation>
    </message>
    <message>
        <source>Numeral pennants, substitutes and the code pennant</source>
        <translation>Zahlenwimpel, Hilfsstander und Signalbuchwimpel</translation>
    </message>
    <message>
        <source>Single-letter meanings</source>
        <translation>Bedeutungen der Einzelbuchstaben</translation>
    </message>
    <message>
        <source>Small-boat licence</source>
        <translation>Sportbootführerschein</translation>
    </message>
    <message>
        <source>Single-letter signals by flashing light</source>
        <translation>Einzelbuchstabensignale mit der Signallampe</translation>
    </message>
    <message>
        <source>Two-flag signals</source>
        <translation>Zweiflaggensignale</translation>
    </message>
    <message>
        <source>Emergency signals</source>
        <translation>Notsignale</translation>
    </message>
    <message>
        <source>Racing signals</source>
        <translation>Wettfahrtsignale</translation>
    </message>
</context>
<context>
    <name>deck</name>
    <message>
        <source>Flag to name</source>
        <translation>Flagge zum Namen</translation>
    </message>
    <message>
        <source>Name to flag</source>
        <translation>Name zur Flagge</translation>
    </message>
    <message>
        <source>Flag to meaning</source>
        <translation>Flagge zur Bedeutung</translation>
    </message>
    <message>
        <source>Meaning to flag</source>
        <translation>Bedeutung zur Flagge</translation>
    </message>
    <message>
        <source>Morse to flag</source>
        <translation>Morse zur Flagge</translation>
    </message>
    <message>
        <source>Hoist to signal</source>
        <translation>Flaggensignal zur Bedeutung</translation>
    </message>
    <message>
        <source>Signal to hoist</source>
        <translation>Bedeutung zum Flaggensignal</translation>
    </message>
    <message>
        <source>Lamp to letter</source>
        <translation>Lampe zum Buchstaben</translation>
    </message>
    <message>
        <source>Lamp to meaning</source>
        <translation>Lampe zur Bedeutung</translation>
    </message>
    <message>
        <source>Race signal to meaning</source>
        <translation>Vom Wettfahrtsignal zur Bedeutung</translation>
    </message>
    <message>
        <source>Meaning to race signal</source>
        <translation>Von der Bedeutung zum Wettfahrtsignal</translation>
    </message>
    <message>
        <source>Race signal to sounds</source>
        <translation>Vom Wettfahrtsignal zu den Schallsignalen</translation>
    </message>
    <message>
        <source>At a race</source>
        <translation>Bei der Wettfahrt</translation>
    </message>
    <message>
        <source>In the International Code</source>
        <translation>Im Internationalen Signalbuch</translation>
    </message>
</context>
<context>
    <name>exam</name>
    <message>
        <source>All forty flags by name</source>
        <translation>Alle vierzig Flaggen nach Namen</translation>
    </message>
    <message>
        <source>Single-flag meanings</source>
        <translation>Bedeutungen einzelner Flaggen</translation>
    </message>
    <message>
        <source>Numeral pennants and substitutes</source>
        <translation>Zahlenwimpel und Hilfsstander</translation>
    </message>
    <message>
        <source>Emergency signals</source>
        <translation>Notsignale</translation>
    </message>
    <message>
        <source>All two-flag signals</source>
        <translation>Alle Zweiflaggensignale</translation>
    </message>
    <message>
        <source>Morse code of the flags</source>
        <translation>Morsecode der Flaggen</translation>
    </message>
    <message>
        <source>Missed last time</source>
        <translation>Letztes Mal verfehlt</translation>
    </message>
    <message>
        <source>Each flag is shown, and you pick its name.</source>
        <translation>Jede Flagge wird gezeigt, und Sie wählen ihren Namen.</translation>
    </message>
    <message>
        <source>A meaning is given, and you pick the flag that means it when flown alone.</source>
        <translation>Eine Bedeutung wird genannt, und Sie wählen die Flagge, die sie allein gesetzt bedeutet.</translation>
    </message>
    <message>
        <source>Each numeral pennant and substitute is shown, and you pick its name.</source>
        <translation>Jeder Zahlenwimpel und Hilfsstander wird gezeigt, und Sie wählen seinen Namen.</translation>
    </message>
    <message>
        <source>Each emergency hoist is shown, and you pick what it signals.</source>
        <translation>Jedes Notsignal wird gezeigt, und Sie wählen, was es bedeutet.</translation>
    </message>
    <message>
        <source>Each two-flag hoist is shown, and you pick what it signals.</source>
        <translation>Jedes Zweiflaggensignal wird gezeigt, und Sie wählen, was es bedeutet.</translation>
    </message>
    <message>
        <source>The lamp flashes and sounds a flag&apos;s Morse, and you pick the flag.</source>
        <translation>Die Lampe blinkt und tönt das Morsezeichen einer Flagge, und Sie wählen die Flagge.</translation>
    </message>
    <message>
        <source>The questions you missed in your last exam, each asked as it was then.</source>
        <translation>Die Fragen, die Sie in Ihrer letzten Prüfung verfehlt haben, jede so gestellt wie damals.</translation>
    </message>
</context>
<context>
    <name>hoists</name>
    <message>
        <source>1st substitute: repeats %1, the first letter from the top</source>
        <translation>1. Hilfsstander: wiederholt %1, den ersten Buchstaben von oben</translation>
    </message>
    <message>
        <source>2nd substitute: repeats %1, the second letter from the top</source>
        <translation>2. Hilfsstander: wiederholt %1, den zweiten Buchstaben von oben</translation>
    </message>
    <message>
        <source>3rd substitute: repeats %1, the third letter from the top</source>
        <translation>3. Hilfsstander: wiederholt %1, den dritten Buchstaben von oben</translation>
    </message>
    <message>
        <source>1st substitute: repeats %1, the first numeral from the top</source>
        <translation>1. Hilfsstander: wiederholt %1, die erste Zahl von oben</translation>
    </message>
    <message>
        <source>2nd substitute: repeats %1, the second numeral from the top</source>
        <translation>2. Hilfsstander: wiederholt %1, die zweite Zahl von oben</translation>
    </message>
    <message>
        <source>3rd substitute: repeats %1, the third numeral from the top</source>
        <translation>3. Hilfsstander: wiederholt %1, die dritte Zahl von oben</translation>
    </message>
    <message>
        <source>There is nothing to hoist.</source>
        <translation>Es gibt nichts zu heißen.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at place %2 stands for no flag.</source>
        <translation>„%1“ an Stelle %2 steht für keine Flagge.</translation>
    </message>
    <message>
        <source>%1 at place %2 is hoisted a second time, and one set has each flag only once.</source>
        <translation>%1 an Stelle %2 wird ein zweites Mal geheißt, und ein Satz hat jede Flagge nur einmal.</translation>
    </message>
    <message>
        <source>%1 at place %2 needs the first substitute a second time, and one set has it only once.</source>
        <translation>%1 an Stelle %2 braucht den ersten Hilfsstander ein zweites Mal, und ein Satz hat ihn nur einmal.</translation>
    </message>
    <message>
        <source>%1 at place %2 needs the second substitute a second time, and one set has it only once.</source>
        <translation>%1 an Stelle %2 braucht den zweiten Hilfsstander ein zweites Mal, und ein Satz hat ihn nur einmal.</translation>
    </message>
    <message>
        <source>%1 at place %2 needs the third substitute a second time, and one set has it only once.</source>
        <translation>%1 an Stelle %2 braucht den dritten Hilfsstander ein zweites Mal, und ein Satz hat ihn nur einmal.</translation>
    </message>
    <message>
        <source>The substitute at the top has no flag above it to repeat.</source>
        <translation>Der oberste Hilfsstander hat keine Flagge über sich, die er wiederholen könnte.</translation>
    </message>
    <message>
        <source>The first substitute at place %1 has nothing to repeat.</source>
        <translation>Der erste Hilfsstander an Stelle %1 hat nichts zu wiederholen.</translation>
    </message>
    <message>
        <source>The second substitute at place %1 has nothing to repeat: fewer than two flags of one class stand right above it.</source>
        <translation>Der zweite Hilfsstander an Stelle %1 hat nichts zu wiederholen: direkt darüber stehen weniger als zwei Flaggen einer Klasse.</translation>
    </message>
    <message>
        <source>The third substitute at place %1 has nothing to repeat: fewer than three flags of one class stand right above it.</source>
        <translation>Der dritte Hilfsstander an Stelle %1 hat nichts zu wiederholen: direkt darüber stehen weniger als drei Flaggen einer Klasse.</translation>
    </message>
    <message>
        <source>%1 at place %2 is already hoisted, and no substitute can repeat it: the flags right above it are numerals.</source>
        <translation>%1 an Stelle %2 ist schon geheißt, und kein Hilfsstander kann es wiederholen: die Flaggen direkt darüber sind Zahlen.</translation>
    </message>
    <message>
        <source>%1 at place %2 is already hoisted, and no substitute can repeat it: the flags right above it are letters.</source>
        <translation>%1 an Stelle %2 ist schon geheißt, und kein Hilfsstander kann es wiederholen: die Flaggen direkt darüber sind Buchstaben.</translation>
    </message>
    <message>
        <source>%1 at place %2 is already hoisted, and no substitute can repeat it: it is not among the first three flags of the class right above it.</source>
        <translation>%1 an Stelle %2 ist schon geheißt, und kein Hilfsstander kann es wiederholen: es ist nicht unter den ersten drei Flaggen der Klasse direkt darüber.</translation>
    </message>
    <message>
        <source>The decimal point at place %1 does not stand between two digits.</source>
        <translation>Das Dezimalzeichen an Stelle %1 steht nicht zwischen zwei Ziffern.</translation>
    </message>
    <message>
        <source>The decimal point at place %1 needs the answering pennant a second time, and one set has it only once.</source>
        <translation>Das Dezimalzeichen an Stelle %1 braucht den Antwortwimpel ein zweites Mal, und ein Satz hat ihn nur einmal.</translation>
    </message>
    <message>
        <source>numeral %1</source>
        <translation>Zahlenwimpel %1</translation>
    </message>
    <message>
        <source>first substitute</source>
        <translation>erster Hilfsstander</translation>
    </message>
    <message>
        <source>second substitute</source>
        <translation>zweiter Hilfsstander</translation>
    </message>
    <message>
        <source>third substitute</source>
        <translation>dritter Hilfsstander</translation>
    </message>
    <message>
        <source>answering pennant</source>
        <translation>Antwortwimpel</translation>
    </message>
    <message>
        <source>On the keys, . is the second substitute: the decimal point is the answering pennant, #.</source>
        <translation>Auf den Tasten ist . der zweite Hilfsstander; das Dezimalkomma ist der Antwortwimpel, #.</translation>
    </message>
    <message>
        <source>On the keys, . is the second substitute: the decimal point is the answering pennant, #, so %1 is hoisted %2.</source>
        <translation>Auf den Tasten ist . der zweite Hilfsstander; das Dezimalkomma ist der Antwortwimpel, #. %1 wird also %2 gesetzt.</translation>
    </message>
</context>
<context>
    <name>info</name>
    <message>
        <source>Flags Help</source>
        <translation>Hilfe zu den Flaggen</translation>
    </message>
    <message>
        <source>Flag Help</source>
        <translation>Hilfe zu den Flaggen</translation>
    </message>
    <message>
        <source>Click on any small flag and a larger version along with its value, any special meanings will show on the right of the window. The morse will repeat if you click on the button showing the morse key.</source>
        <translation>Klicken Sie auf eine kleine Flagge: Rechts im Fenster erscheint sie groß, mit ihrem Wert und ihren besonderen Bedeutungen. Ein Klick auf die Schaltfläche mit der Morsetaste wiederholt das Morse.</translation>
    </message>
    <message>
        <source>Press a key on the keyboard for the reverse process (value to flag). Keys &quot;,&quot;, &quot;.&quot; and &quot;/&quot; bring up Substitutes 1, 2, and 3 respectively. &quot;#&quot; displays the Code and Answer pennant.</source>
        <translation>Drücken Sie eine Taste für den umgekehrten Weg (vom Wert zur Flagge). Die Tasten „,“, „.“ und „/“ zeigen die Hilfsstander 1, 2 und 3. „#“ zeigt den Signalbuch- und Antwortwimpel.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>Tarnwick Legal Matters</source>
        <translation>Tarnwick – Rechtliches</translation>
    </message>
    <message>
        <source>Please read this!</source>
        <translation>Bitte lesen!</translation>
    </message>
    <message>
        <source>© 2026 Tarnwick Software. Pennolo is free software under the MIT License: anyone may use, copy, modify, publish, distribute and sell it, free of charge, provided this notice is kept in every copy. It comes as is, without warranty of any kind. The flag designs are in the public domain.</source>
        <translation>© 2026 Tarnwick Software. Pennolo ist freie Software unter der MIT-Lizenz: Jeder darf es kostenlos nutzen, kopieren, ändern, veröffentlichen, verbreiten und verkaufen, sofern dieser Hinweis in jeder Kopie erhalten bleibt. Es wird ohne jede Gewähr geliefert, wie es ist. Die Flaggenbilder sind gemeinfrei.</translation>
    </message>
    <message>
        <source>No liability is accepted for either errors or for the misuse of this product.</source>
        <translation>Für Fehler oder für den Missbrauch dieses Produkts wird keine Haftung übernommen.</translation>
    </message>
    <message>
        <source>While all products are pre-screened for viruses, it is recommended that users carry out further screening on their own PC before running the product.</source>
        <translation>Alle Produkte werden vorab auf Viren geprüft; dennoch sollten Sie sie vor dem Start auf Ihrem eigenen Rechner noch einmal prüfen.</translation>
    </message>
    <message>
        <source>I hope you are finding this product useful.  If so, a small donation will help me get the boat on the water while I can still lift a winch handle...</source>
        <translation>Ich hoffe, dieses Produkt ist Ihnen nützlich. Wenn ja, hilft mir eine kleine Spende, das Boot ins Wasser zu bringen, solange ich noch eine Winschkurbel heben kann...</translation>
    </message>
    <message>
        <source>A message to the e-mail address below will get you payment details and updates on new programs.</source>
        <translation>Eine Nachricht an die E-Mail-Adresse unten bringt Ihnen Zahlungsangaben und Neues über kommende Programme.</translation>
    </message>
    <message>
        <source>Pennolo crew</source>
        <translation>Die Pennolo-Crew</translation>
    </message>
</context>
<context>
    <name>info::InfoWindow</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>logsync::Synchronizer</name>
    <message>
        <source>This computer&apos;s settings came from another computer, so it now keeps its answers under a device id of its own.</source>
        <translation>Die Einstellungen dieses Computers stammen von einem anderen Computer; er führt seine Antworten deshalb jetzt unter einer eigenen Gerätekennung.</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2). Answers are kept on this computer and written there once it can be.</source>
        <translation>%1 kann nicht geschrieben werden (%2). Die Antworten bleiben auf diesem Computer und werden dort geschrieben, sobald es geht.</translation>
    </message>
    <message>
        <source>The progress file could not note which answers are in the shared folder.</source>
        <translation>Die Fortschrittsdatei konnte nicht vermerken, welche Antworten im gemeinsamen Ordner stehen.</translation>
    </message>
    <message>
        <source>The folder %1 is not there. Answers are kept on this computer and merged once it is back.</source>
        <translation>Der Ordner %1 ist nicht vorhanden. Die Antworten bleiben auf diesem Computer und werden zusammengeführt, sobald er wieder da ist.</translation>
    </message>
    <message>
        <source>%1 cannot be read; it is tried again at the next merge.</source>
        <translation>%1 kann nicht gelesen werden; bei der nächsten Zusammenführung wird es erneut versucht.</translation>
    </message>
    <message>
        <source>%1 is a copy that a synchronisation tool made after a conflict; its answers were read with the others.</source>
        <translation>%1 ist eine Kopie, die ein Synchronisierungswerkzeug nach einem Konflikt angelegt hat; ihre Antworten wurden mit den anderen gelesen.</translation>
    </message>
    <message>
        <source>Lines of %1 that could not be read were left out: %2.</source>
        <translation>Unlesbare Zeilen aus %1 wurden ausgelassen: %2.</translation>
    </message>
    <message>
        <source>Entries of %1 written by a newer version of Pennolo were left out: %2. Update Pennolo on this computer to take them in.</source>
        <translation>Einträge aus %1, die eine neuere Version von Pennolo geschrieben hat, wurden ausgelassen: %2. Aktualisieren Sie Pennolo auf diesem Computer, um sie zu übernehmen.</translation>
    </message>
    <message>
        <source>Another computer wrote under this computer&apos;s device id (its settings were probably copied from here), so this computer now keeps its answers under a new id.</source>
        <translation>Ein anderer Computer hat unter der Gerätekennung dieses Computers geschrieben (seine Einstellungen wurden wohl von hier kopiert); dieser Computer führt seine Antworten deshalb jetzt unter einer neuen Kennung.</translation>
    </message>
    <message>
        <source>Answers dated later than this computer&apos;s clock count as given now: %1.</source>
        <translation>Antworten, die nach der Uhr dieses Computers datiert sind und als jetzt gegeben zählen: %1.</translation>
    </message>
    <message>
        <source>The progress file could not take in the answers from the shared folder; they are tried again at the next merge.</source>
        <translation>Die Fortschrittsdatei konnte die Antworten aus dem gemeinsamen Ordner nicht übernehmen; bei der nächsten Zusammenführung wird es erneut versucht.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made. Answers are kept on this computer and written there once it can be.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden. Die Antworten bleiben auf diesem Computer und werden dort geschrieben, sobald es geht.</translation>
    </message>
</context>
<context>
    <name>printing</name>
    <message>
        <source>Cannot write %1: %2 cards a page is not offered (8 or 10 are)</source>
        <translation>%1 kann nicht geschrieben werden: %2 Karten pro Seite gibt es nicht (nur 8 oder 10)</translation>
    </message>
    <message>
        <source>Pennolo flashcards</source>
        <translation>Pennolo-Lernkarten</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>es wurde kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>die Seiten konnten nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>Signal flags of the International Code of Signals</source>
        <translation>Signalflaggen des Internationalen Signalbuchs</translation>
    </message>
    <message>
        <source>Emergency signals</source>
        <translation>Notsignale</translation>
    </message>
    <message>
        <source>Pennolo reference sheet</source>
        <translation>Pennolo-Übersicht</translation>
    </message>
    <message>
        <source>Hoist of %1</source>
        <translation>Flaggensignal für %1</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>In the International Code: %1</source>
        <translation>Im Internationalen Signalbuch: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: there are no cards to print</source>
        <translation>%1 kann nicht geschrieben werden: Es gibt keine Karten zu drucken</translation>
    </message>
    <message>
        <source>As seen with protanopia (simulated)</source>
        <translation>So, wie es bei Protanopie aussieht (Simulation)</translation>
    </message>
    <message>
        <source>As seen with deuteranopia (simulated)</source>
        <translation>So, wie es bei Deuteranopie aussieht (Simulation)</translation>
    </message>
    <message>
        <source>As seen with tritanopia (simulated)</source>
        <translation>So, wie es bei Tritanopie aussieht (Simulation)</translation>
    </message>
</context>
<context>
    <name>progress::Store</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a progress file, and could not be moved aside; progress will not be saved.</source>
        <translation>%1 ist ein Ordner, keine Fortschrittsdatei, und konnte nicht beiseitegelegt werden; der Fortschritt wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>%1 was a folder, not a progress file; it was moved to %2 and progress starts afresh.</source>
        <translation>%1 war ein Ordner, keine Fortschrittsdatei; er wurde nach %2 verschoben, und der Fortschritt beginnt neu.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Pennolo and is left as it is; progress will not be saved until Pennolo is updated.</source>
        <translation>%1 wurde von einer neueren Version von Pennolo geschrieben und bleibt unverändert; der Fortschritt wird erst nach einer Aktualisierung von Pennolo gespeichert.</translation>
    </message>
    <message>
        <source>%1 is damaged (%2) and could not be moved aside; progress will not be saved.</source>
        <translation>%1 ist beschädigt (%2) und konnte nicht beiseitegelegt werden; der Fortschritt wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>%1 is not a Pennolo progress file; it was moved to %2 and progress starts afresh.</source>
        <translation>%1 ist keine Fortschrittsdatei von Pennolo; sie wurde nach %2 verschoben, und der Fortschritt beginnt neu.</translation>
    </message>
    <message>
        <source>%1 was damaged (%2); it was moved to %3 and progress starts afresh.</source>
        <translation>%1 war beschädigt (%2); die Datei wurde nach %3 verschoben, und der Fortschritt beginnt neu.</translation>
    </message>
    <message>
        <source>%1 could not be moved aside; progress will not be saved.</source>
        <translation>%1 konnte nicht beiseitegelegt werden; der Fortschritt wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>something other than a file is in its place</source>
        <translation>an seiner Stelle steht etwas anderes als eine Datei</translation>
    </message>
    <message>
        <source>%1 is damaged (%2) and is left as it is; nothing was exported.</source>
        <translation>%1 ist beschädigt (%2) und bleibt, wie es ist; nichts wurde exportiert.</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2); nothing was exported.</source>
        <translation>%1 kann nicht gelesen werden (%2); nichts wurde exportiert.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Pennolo and is left as it is; nothing was exported.</source>
        <translation>%1 wurde von einer neueren Version von Pennolo geschrieben und bleibt, wie es ist; nichts wurde exportiert.</translation>
    </message>
    <message>
        <source>%1 is not a Pennolo progress file and is left as it is; nothing was exported.</source>
        <translation>%1 ist keine Fortschrittsdatei von Pennolo und bleibt, wie es ist; nichts wurde exportiert.</translation>
    </message>
    <message>
        <source>There is no progress file at %1 yet; nothing was exported.</source>
        <translation>Unter %1 gibt es noch keine Fortschrittsdatei; nichts wurde exportiert.</translation>
    </message>
    <message>
        <source>%1 is not a progress file; nothing was exported.</source>
        <translation>%1 ist keine Fortschrittsdatei; nichts wurde exportiert.</translation>
    </message>
    <message>
        <source>The schedule kept for %1 (%2) was damaged; that card starts afresh, and its earlier answers are kept.</source>
        <translation>Der für %1 (%2) gespeicherte Zeitplan war beschädigt; diese Karte beginnt neu, und ihre früheren Antworten bleiben erhalten.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so progress will not be saved. Free some space on it, then start Pennolo again.</source>
        <translation>Der Datenträger mit %1 ist voll, daher wird der Fortschritt nicht gespeichert. Schaffen Sie dort Platz und starten Sie Pennolo dann neu.</translation>
    </message>
    <message>
        <source>%1 may only be read, so progress will not be saved. Allow writing to the file and to its folder, then start Pennolo again.</source>
        <translation>%1 darf nur gelesen werden, daher wird der Fortschritt nicht gespeichert. Erlauben Sie das Schreiben in die Datei und ihren Ordner und starten Sie Pennolo dann neu.</translation>
    </message>
    <message>
        <source>Another copy of Pennolo is holding %1, so progress will not be saved here. Close the other copy, then start Pennolo again.</source>
        <translation>Ein anderes laufendes Pennolo hält %1 fest, daher wird der Fortschritt hier nicht gespeichert. Schließen Sie das andere Pennolo und starten Sie dieses dann neu.</translation>
    </message>
    <message>
        <source>%1 cannot be opened, so progress will not be saved. Check that you may read and write in its folder, then start Pennolo again.</source>
        <translation>%1 lässt sich nicht öffnen, daher wird der Fortschritt nicht gespeichert. Prüfen Sie, ob Sie in seinem Ordner lesen und schreiben dürfen, und starten Sie Pennolo dann neu.</translation>
    </message>
    <message>
        <source>The disk failed while reading or writing %1, so progress will not be saved. Check the disk, then start Pennolo again.</source>
        <translation>Beim Lesen oder Schreiben von %1 hat der Datenträger versagt, daher wird der Fortschritt nicht gespeichert. Prüfen Sie den Datenträger und starten Sie Pennolo dann neu.</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2), so progress will not be saved.</source>
        <translation>%1 kann nicht geschrieben werden (%2), daher wird der Fortschritt nicht gespeichert.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full. Free some space on it; answers are saved again once there is room.</source>
        <translation>Der Datenträger mit %1 ist voll. Schaffen Sie dort Platz; sobald wieder Platz ist, werden die Antworten wieder gespeichert.</translation>
    </message>
    <message>
        <source>%1 may no longer be written. Allow writing to the file and to its folder, then start Pennolo again.</source>
        <translation>%1 darf nicht mehr geschrieben werden. Erlauben Sie das Schreiben in die Datei und ihren Ordner und starten Sie Pennolo dann neu.</translation>
    </message>
    <message>
        <source>Another copy of Pennolo held %1 for too long. Answer again; if this goes on, close the other copy.</source>
        <translation>Ein anderes laufendes Pennolo hat %1 zu lange festgehalten. Antworten Sie noch einmal; geschieht das weiter, schließen Sie das andere Pennolo.</translation>
    </message>
    <message>
        <source>The disk failed while writing %1. Check the disk; the next answer is tried again.</source>
        <translation>Beim Schreiben von %1 hat der Datenträger versagt. Prüfen Sie den Datenträger; bei der nächsten Antwort wird es erneut versucht.</translation>
    </message>
    <message>
        <source>Progress could not be saved (%1).</source>
        <translation>Der Fortschritt konnte nicht gespeichert werden (%1).</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, because %2 is a file, not a folder. Move that file away or use another place, then try again.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden, weil %2 eine Datei ist und kein Ordner. Verschieben Sie diese Datei oder wählen Sie einen anderen Ort und versuchen Sie es dann noch einmal.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, because nothing may be written in %2. Allow writing there or use another place, then try again.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden, weil in %2 nichts geschrieben werden darf. Erlauben Sie dort das Schreiben oder wählen Sie einen anderen Ort und versuchen Sie es dann noch einmal.</translation>
    </message>
    <message>
        <source>%1 Progress will not be saved.</source>
        <translation>%1 Der Fortschritt wird nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>quoting</name>
    <message numerus="yes">
        <source>%1… (%n characters in all)</source>
        <translation>
            <numerusform>%1… (insgesamt %n Zeichen)</numerusform>
            <numerusform>%1… (insgesamt %n Zeichen)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>racing</name>
    <message>
        <source>no sound</source>
        <translation>kein Schallsignal</translation>
    </message>
    <message>
        <source>one sound</source>
        <translation>ein Schallsignal</translation>
    </message>
    <message>
        <source>two sounds</source>
        <translation>zwei Schallsignale</translation>
    </message>
    <message>
        <source>three sounds</source>
        <translation>drei Schallsignale</translation>
    </message>
    <message>
        <source>repetitive sounds</source>
        <translation>wiederholte Schallsignale</translation>
    </message>
    <message>
        <source>one long sound</source>
        <translation>ein langes Schallsignal</translation>
    </message>
    <message>
        <source>Displayed with %1; removed with %2.</source>
        <translation>Beim Setzen: %1; beim Niederholen: %2.</translation>
    </message>
    <message>
        <source>Black flag</source>
        <translation>Schwarze Flagge</translation>
    </message>
    <message>
        <source>Orange flag</source>
        <translation>Orange Flagge</translation>
    </message>
    <message>
        <source>Blue flag</source>
        <translation>Blaue Flagge</translation>
    </message>
    <message>
        <source>Class flag</source>
        <translation>Klassenflagge</translation>
    </message>
    <message>
        <source>AP</source>
        <translation>AP</translation>
    </message>
    <message>
        <source>Races not yet started are postponed; the warning signal follows one minute after it comes down, unless racing is then postponed again or abandoned.</source>
        <translation>Noch nicht gestartete Wettfahrten sind verschoben; das Ankündigungssignal folgt eine Minute nach dem Niederholen, außer wenn dann erneut verschoben oder abgebrochen wird.</translation>
    </message>
    <message>
        <source>AP over H</source>
        <translation>AP über H</translation>
    </message>
    <message>
        <source>Races not yet started are postponed; further signals will be made ashore.</source>
        <translation>Noch nicht gestartete Wettfahrten sind verschoben; weitere Signale folgen an Land.</translation>
    </message>
    <message>
        <source>AP over A</source>
        <translation>AP über A</translation>
    </message>
    <message>
        <source>Races not yet started are postponed; there is no more racing today.</source>
        <translation>Noch nicht gestartete Wettfahrten sind verschoben; heute keine Wettfahrt mehr.</translation>
    </message>
    <message>
        <source>AP over a numeral pennant</source>
        <translation>AP über einem Zahlenwimpel</translation>
    </message>
    <message>
        <source>Races not yet started are postponed by as many hours from the scheduled start as the numeral pennant shows, 1 to 9.</source>
        <translation>Noch nicht gestartete Wettfahrten sind um so viele Stunden nach der geplanten Startzeit verschoben, wie der Zahlenwimpel zeigt, 1 bis 9.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Races in progress are abandoned; return to the starting area, where the warning signal follows one minute after it comes down, unless racing is then abandoned again or postponed.</source>
        <translation>Laufende Wettfahrten sind abgebrochen; zurück ins Startgebiet, wo das Ankündigungssignal eine Minute nach dem Niederholen folgt, außer wenn dann erneut abgebrochen oder verschoben wird.</translation>
    </message>
    <message>
        <source>N over H</source>
        <translation>N über H</translation>
    </message>
    <message>
        <source>Races in progress are abandoned; further signals will be made ashore.</source>
        <translation>Laufende Wettfahrten sind abgebrochen; weitere Signale folgen an Land.</translation>
    </message>
    <message>
        <source>N over A</source>
        <translation>N über A</translation>
    </message>
    <message>
        <source>Races in progress are abandoned; there is no more racing today.</source>
        <translation>Laufende Wettfahrten sind abgebrochen; heute keine Wettfahrt mehr.</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Preparatory signal: four minutes to the start, with no starting penalty in force.</source>
        <translation>Vorbereitungssignal: vier Minuten bis zum Start, ohne Startstrafe.</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Preparatory signal: a boat on the course side of the line in the last minute must sail round an end of the line to start.</source>
        <translation>Vorbereitungssignal: Ein Boot, das in der letzten Minute auf der Bahnseite der Linie ist, muss um ein Ende der Linie segeln, um zu starten.</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Preparatory signal: a boat inside the triangle of the line and the first mark in the last minute gets a 20% scoring penalty.</source>
        <translation>Vorbereitungssignal: Ein Boot, das in der letzten Minute im Dreieck aus Linie und erster Bahnmarke ist, erhält eine Wertungsstrafe von 20 %.</translation>
    </message>
    <message>
        <source>Z and I</source>
        <translation>Z und I</translation>
    </message>
    <message>
        <source>Preparatory signal: both the round-an-end rule and the 20% scoring penalty are in force.</source>
        <translation>Vorbereitungssignal: Sowohl die Regel, um ein Ende der Linie zu segeln, als auch die 20-%-Wertungsstrafe gelten.</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Preparatory signal: a boat inside the triangle of the line and the first mark in the last minute is disqualified without a hearing, unless the race is started again.</source>
        <translation>Vorbereitungssignal: Ein Boot, das in der letzten Minute im Dreieck aus Linie und erster Bahnmarke ist, wird ohne Anhörung disqualifiziert, außer wenn die Wettfahrt neu gestartet wird.</translation>
    </message>
    <message>
        <source>Preparatory signal: a boat inside the triangle of the line and the first mark in the last minute is disqualified without a hearing, even if the race is started again, and her sail number is posted.</source>
        <translation>Vorbereitungssignal: Ein Boot, das in der letzten Minute im Dreieck aus Linie und erster Bahnmarke ist, wird ohne Anhörung disqualifiziert, auch wenn die Wettfahrt neu gestartet wird, und seine Segelnummer wird angezeigt.</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Individual recall: one or more boats were over the line at the start and must go back to start properly.</source>
        <translation>Einzelrückruf: Ein oder mehrere Boote waren beim Start über der Linie und müssen zurück, um richtig zu starten.</translation>
    </message>
    <message>
        <source>First substitute</source>
        <translation>Erster Hilfsstander</translation>
    </message>
    <message>
        <source>General recall: the whole start is called back; the new warning signal follows one minute after it comes down.</source>
        <translation>Allgemeiner Rückruf: Der ganze Start wird zurückgerufen; das neue Ankündigungssignal folgt eine Minute nach dem Niederholen.</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>The course has been shortened: finish between the nearby mark and the staff flying S.</source>
        <translation>Die Bahn ist abgekürzt: Zieldurchgang zwischen der nahen Bahnmarke und dem Stab mit Flagge S.</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>The next mark has been moved: a bearing, a green triangle or red rectangle, or a plus or minus shows where.</source>
        <translation>Die nächste Bahnmarke ist verlegt: Ein Kurs, ein grünes Dreieck oder rotes Rechteck oder ein Plus oder Minus zeigt, wohin.</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Ashore: a notice to competitors has been posted. Afloat: come within hail or follow this boat.</source>
        <translation>An Land: Eine Bekanntmachung an die Teilnehmer ist ausgehängt. Auf dem Wasser: In Rufweite kommen oder diesem Boot folgen.</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>The object flying it stands in for a missing mark; round it as that mark.</source>
        <translation>Der Gegenstand mit dieser Flagge ersetzt eine fehlende Bahnmarke; runden Sie ihn wie diese Bahnmarke.</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Wear a personal flotation device while racing.</source>
        <translation>Während der Wettfahrt persönliche Auftriebsmittel tragen.</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Listen on the race committee&apos;s radio channel for safety instructions.</source>
        <translation>Den Funkkanal der Wettfahrtleitung auf Sicherheitsanweisungen abhören.</translation>
    </message>
    <message>
        <source>The staff flying it is one end of the starting line.</source>
        <translation>Der Stab mit dieser Flagge ist ein Ende der Startlinie.</translation>
    </message>
    <message>
        <source>The staff flying it is one end of the finishing line.</source>
        <translation>Der Stab mit dieser Flagge ist ein Ende der Ziellinie.</translation>
    </message>
    <message>
        <source>Warning signal: five minutes to the start of that class; it comes down at the start.</source>
        <translation>Ankündigungssignal: fünf Minuten bis zum Start dieser Klasse; sie wird beim Start niedergeholt.</translation>
    </message>
    <message>
        <source>Postponement</source>
        <translation>Startverschiebung</translation>
    </message>
    <message>
        <source>Abandonment</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>Rückruf</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Bahn</translation>
    </message>
    <message>
        <source>Other signals</source>
        <translation>Andere Signale</translation>
    </message>
</context>
<context>
    <name>start</name>
    <message>
        <source>What happens now?</source>
        <translation>Was geschieht jetzt?</translation>
    </message>
    <message>
        <source>How long to the start?</source>
        <translation>Wie lange noch bis zum Start?</translation>
    </message>
    <message>
        <source>What does this mean for you, over the line at the start?</source>
        <translation>Was bedeutet das für Sie, wenn Sie beim Start über der Linie waren?</translation>
    </message>
    <message>
        <source>The class flag goes up with one sound: the warning signal.</source>
        <translation>Die Klassenflagge wird mit einem Schallsignal gesetzt: das Ankündigungssignal.</translation>
    </message>
    <message>
        <source>The preparatory flag goes up with one sound.</source>
        <translation>Die Vorbereitungsflagge wird mit einem Schallsignal gesetzt.</translation>
    </message>
    <message>
        <source>The preparatory flag comes down with one long sound.</source>
        <translation>Die Vorbereitungsflagge wird mit einem langen Schallsignal niedergeholt.</translation>
    </message>
    <message>
        <source>The class flag comes down with one sound: the start.</source>
        <translation>Die Klassenflagge wird mit einem Schallsignal niedergeholt: der Start.</translation>
    </message>
    <message>
        <source>X goes up with one sound: an individual recall.</source>
        <translation>X wird mit einem Schallsignal gesetzt: ein Einzelrückruf.</translation>
    </message>
    <message>
        <source>X comes down without a sound.</source>
        <translation>X wird ohne Schallsignal niedergeholt.</translation>
    </message>
    <message>
        <source>The first substitute goes up with two sounds: a general recall.</source>
        <translation>Der erste Hilfsstander wird mit zwei Schallsignalen gesetzt: ein allgemeiner Rückruf.</translation>
    </message>
    <message>
        <source>The first substitute comes down with one sound.</source>
        <translation>Der erste Hilfsstander wird mit einem Schallsignal niedergeholt.</translation>
    </message>
    <message>
        <source>AP goes up with two sounds: the start is postponed.</source>
        <translation>AP wird mit zwei Schallsignalen gesetzt: der Start wird verschoben.</translation>
    </message>
    <message>
        <source>AP comes down with one sound.</source>
        <translation>AP wird mit einem Schallsignal niedergeholt.</translation>
    </message>
    <message>
        <source>Six minutes</source>
        <translation>Sechs Minuten</translation>
    </message>
    <message>
        <source>Five minutes</source>
        <translation>Fünf Minuten</translation>
    </message>
    <message>
        <source>Four minutes</source>
        <translation>Vier Minuten</translation>
    </message>
    <message>
        <source>One minute</source>
        <translation>Eine Minute</translation>
    </message>
    <message>
        <source>The start is now</source>
        <translation>Der Start ist jetzt</translation>
    </message>
    <message>
        <source>No start is due until the committee begins again</source>
        <translation>Kein Start ist fällig, bis die Wettfahrtleitung neu beginnt</translation>
    </message>
    <message>
        <source>Go back to the pre-start side and start again; the others race on.</source>
        <translation>Zurück auf die Vorstartseite und neu starten; die anderen segeln weiter.</translation>
    </message>
    <message>
        <source>Sail round an end of the line to the pre-start side, then start.</source>
        <translation>Um ein Ende der Linie auf die Vorstartseite segeln, dann starten.</translation>
    </message>
    <message>
        <source>Nothing against you: every boat comes back for a new start.</source>
        <translation>Nichts gegen Sie: Alle Boote kommen zu einem neuen Start zurück.</translation>
    </message>
    <message>
        <source>You are disqualified without a hearing.</source>
        <translation>Sie sind ohne Anhörung disqualifiziert.</translation>
    </message>
    <message>
        <source>Nothing: race on.</source>
        <translation>Nichts: weitersegeln.</translation>
    </message>
</context>
<context>
    <name>tint</name>
    <message>
        <source>under 50%</source>
        <translation>unter 50 %</translation>
    </message>
    <message>
        <source>50–69%</source>
        <translation>50–69 %</translation>
    </message>
    <message>
        <source>70–84%</source>
        <translation>70–84 %</translation>
    </message>
    <message>
        <source>85–94%</source>
        <translation>85–94 %</translation>
    </message>
    <message>
        <source>95% or more</source>
        <translation>95 % oder mehr</translation>
    </message>
</context>
<context>
    <name>twoflag</name>
    <message>
        <source>Emergency Codes </source>
        <translation>Notsignale </translation>
    </message>
    <message>
        <source>AC: I am abandoning my vessel.</source>
        <translation>AC: Ich gebe mein Fahrzeug auf.</translation>
    </message>
    <message>
        <source>AE: I must abandon my vessel.</source>
        <translation>AE: Ich muss mein Fahrzeug aufgeben.</translation>
    </message>
    <message>
        <source>AF: I do not intend to abandon my vessel.</source>
        <translation>AF: Ich habe nicht die Absicht, mein Fahrzeug aufzugeben.</translation>
    </message>
    <message>
        <source>AN: I need a doctor.</source>
        <translation>AN: Ich brauche einen Arzt.</translation>
    </message>
    <message>
        <source>CB: I require immediate assistance.</source>
        <translation>CB: Ich brauche sofort Hilfe.</translation>
    </message>
    <message>
        <source>CB4: I require immediate assistance; I am aground</source>
        <translation>CB4: Ich brauche sofort Hilfe; ich sitze fest</translation>
    </message>
    <message>
        <source>CB5: I require immediate assitance; I am drifting.</source>
        <translation>CB5: Ich brauche sofort Hilfe; ich treibe.</translation>
    </message>
    <message>
        <source>CB6: I require immediate assistance; I am on fire.</source>
        <translation>CB6: Ich brauche sofort Hilfe; ich habe Feuer an Bord.</translation>
    </message>
    <message>
        <source>CB7: I require immediate assitance; I have sprung a leak.</source>
        <translation>CB7: Ich brauche sofort Hilfe; ich habe ein Leck.</translation>
    </message>
    <message>
        <source>CS: Do you require assitance?</source>
        <translation>CS: Brauchen Sie Hilfe?</translation>
    </message>
    <message>
        <source>CK: Assistance is no longer required.</source>
        <translation>CK: Hilfe wird nicht mehr gebraucht.</translation>
    </message>
    <message>
        <source>CV: I am unable to give assitance.</source>
        <translation>CV: Ich kann keine Hilfe leisten.</translation>
    </message>
    <message>
        <source>DX: I am sinking.</source>
        <translation>DX: Ich sinke.</translation>
    </message>
    <message>
        <source>ED: Your distress signals are understood.</source>
        <translation>ED: Ihre Notsignale sind verstanden.</translation>
    </message>
    <message>
        <source>EF: SOS/MAYDAY has been cancelled.</source>
        <translation>EF: SOS/MAYDAY ist aufgehoben.</translation>
    </message>
    <message>
        <source>Will you give me my position?</source>
        <translation>Geben Sie mir bitte meinen Standort?</translation>
    </message>
    <message>
        <source>IL: I can only proceed at slow speed.</source>
        <translation>IL: Ich kann nur langsam fahren.</translation>
    </message>
    <message>
        <source>IM: I request to be escorted until further notice.</source>
        <translation>IM: Ich bitte bis auf Weiteres um Geleit.</translation>
    </message>
    <message>
        <source>IT: I am on fire.</source>
        <translation>IT: Ich habe Feuer an Bord.</translation>
    </message>
    <message>
        <source>IW: Fire is under control.</source>
        <translation>IW: Das Feuer ist unter Kontrolle.</translation>
    </message>
    <message>
        <source>IX: Fire is gaining.</source>
        <translation>IX: Das Feuer breitet sich aus.</translation>
    </message>
    <message>
        <source>IZ: Fire has been extinguished.</source>
        <translation>IZ: Das Feuer ist gelöscht.</translation>
    </message>
    <message>
        <source>JG: I am aground/in danger.</source>
        <translation>JG: Ich sitze fest/bin in Gefahr.</translation>
    </message>
    <message>
        <source>JH: I am aground. I am not in danger.</source>
        <translation>JH: Ich sitze fest. Ich bin nicht in Gefahr.</translation>
    </message>
    <message>
        <source>JI: Are you aground?</source>
        <translation>JI: Sitzen Sie fest?</translation>
    </message>
    <message>
        <source>JL: You are running risk of going aground.</source>
        <translation>JL: Sie laufen Gefahr aufzulaufen.</translation>
    </message>
    <message>
        <source>JO: I am afloat.</source>
        <translation>JO: Ich bin flott.</translation>
    </message>
    <message>
        <source>JW: I have sprung a leak.</source>
        <translation>JW: Ich habe ein Leck.</translation>
    </message>
    <message>
        <source>JX: Leak is gaining rapidly.</source>
        <translation>JX: Das Leck nimmt schnell zu.</translation>
    </message>
    <message>
        <source>KM: I can take you in tow.</source>
        <translation>KM: Ich kann Sie schleppen.</translation>
    </message>
    <message>
        <source>KN: I cannot take you in tow.</source>
        <translation>KN: Ich kann Sie nicht schleppen.</translation>
    </message>
    <message>
        <source>LO: I am not in my correct position. (Used by light vessel.)</source>
        <translation>LO: Ich bin nicht auf meiner Position. (Von einem Feuerschiff.)</translation>
    </message>
    <message>
        <source>MG: You should steer course... [Course follows.]</source>
        <translation>MG: Sie sollten Kurs ... steuern. [Kurs folgt.]</translation>
    </message>
    <message>
        <source>NC: I am in distress and require immediate assistance.</source>
        <translation>NC: Ich bin in Not und brauche sofort Hilfe.</translation>
    </message>
    <message>
        <source>NG: You are in a dangerous position.</source>
        <translation>NG: Sie sind in gefährlicher Lage.</translation>
    </message>
    <message>
        <source>NH: You are clear of all dangers.</source>
        <translation>NH: Sie sind frei von allen Gefahren.</translation>
    </message>
    <message>
        <source>PD: Your navigation light(s) is (are) not visible.</source>
        <translation>PD: Ihr(e) Fahrtlicht(er) ist (sind) nicht sichtbar.</translation>
    </message>
    <message>
        <source>PH: You should steer as indicated.</source>
        <translation>PH: Sie sollten wie angezeigt steuern.</translation>
    </message>
    <message>
        <source>PI: You should maintain your present course.</source>
        <translation>PI: Sie sollten Ihren Kurs beibehalten.</translation>
    </message>
    <message>
        <source>PP: Keep well clear of me.</source>
        <translation>PP: Halten Sie sich gut von mir frei.</translation>
    </message>
    <message>
        <source>QO: You should not come alongside.</source>
        <translation>QO: Sie sollten nicht längsseits kommen.</translation>
    </message>
    <message>
        <source>QP: I will come alongside.</source>
        <translation>QP: Ich werde längsseits kommen.</translation>
    </message>
    <message>
        <source>QR: I cannot come alongside.</source>
        <translation>QR: Ich kann nicht längsseits kommen.</translation>
    </message>
    <message>
        <source>QT: You should not anchor. You are going to foul my anchor.</source>
        <translation>QT: Sie sollten nicht ankern. Sie werden meinen Anker unklar machen.</translation>
    </message>
    <message>
        <source>RA: My anchor is foul.</source>
        <translation>RA: Mein Anker ist unklar.</translation>
    </message>
    <message>
        <source>RB: I am dragging my anchor.</source>
        <translation>RB: Mein Anker hält nicht.</translation>
    </message>
    <message>
        <source>RN: My engines are out of action.</source>
        <translation>RN: Meine Maschinen sind ausgefallen.</translation>
    </message>
    <message>
        <source>RY: You should proceed at slow speed when passing me (or vessel making signal).</source>
        <translation>RY: Sie sollten langsam an mir (oder dem signalgebenden Fahrzeug) vorbeifahren.</translation>
    </message>
    <message>
        <source>SC: I am under way.</source>
        <translation>SC: Ich bin in Fahrt.</translation>
    </message>
    <message>
        <source>SD: I am not ready to get under way.</source>
        <translation>SD: Ich bin nicht klar zum Auslaufen.</translation>
    </message>
    <message>
        <source>SQ: You should stop or heave to.</source>
        <translation>SQ: Sie sollten stoppen oder beidrehen.</translation>
    </message>
    <message>
        <source>UM: The harbour or port is closed to traffic.</source>
        <translation>UM: Der Hafen ist für den Verkehr gesperrt.</translation>
    </message>
    <message>
        <source>UN: You may enter harbour immediately.</source>
        <translation>UN: Sie dürfen sofort in den Hafen einlaufen.</translation>
    </message>
    <message>
        <source>UO: You must not enter harbour.</source>
        <translation>UO: Sie dürfen nicht in den Hafen einlaufen.</translation>
    </message>
    <message>
        <source>UW: I wish you a pleasant voyage.</source>
        <translation>UW: Ich wünsche Ihnen gute Reise.</translation>
    </message>
    <message>
        <source>VJ: Gale is expected from direction indicated.</source>
        <translation>VJ: Stürmischer Wind aus der angegebenen Richtung erwartet.</translation>
    </message>
    <message>
        <source>VK: Storm is expected from the direction indicated.</source>
        <translation>VK: Sturm aus der angegebenen Richtung erwartet.</translation>
    </message>
    <message>
        <source>YT: I cannot read your...</source>
        <translation>YT: Ich kann Ihr ... nicht lesen.</translation>
    </message>
    <message>
        <source>YU: I am going to communicate with your station by International Code.</source>
        <translation>YU: Ich werde mit Ihrer Station nach dem Internationalen Signalbuch verkehren.</translation>
    </message>
    <message>
        <source>YV: The groups which follow are from the International Code of Signals.</source>
        <translation>YV: Die folgenden Gruppen sind aus dem Internationalen Signalbuch.</translation>
    </message>
    <message>
        <source>ZD2: Please report me to Lloyd&apos;s of London.</source>
        <translation>ZD2: Bitte melden Sie mich an Lloyd&apos;s in London.</translation>
    </message>
    <message>
        <source>ZK: I cannot distinguish your signal.  Please repeat it by...</source>
        <translation>ZK: Ich kann Ihr Signal nicht erkennen. Bitte wiederholen Sie es mit...</translation>
    </message>
    <message>
        <source>ZL: Your signal has been received but not understood.</source>
        <translation>ZL: Ihr Signal ist empfangen, aber nicht verstanden.</translation>
    </message>
    <message>
        <source>ZM: You should send (or speak) more slowly.</source>
        <translation>ZM: Sie sollten langsamer senden (oder sprechen).</translation>
    </message>
    <message>
        <source>I&apos;m in danger!</source>
        <translation>Ich bin in Gefahr!</translation>
    </message>
</context>
</TS>
