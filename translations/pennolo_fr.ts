<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CardResult</name>
    <message>
        <source>The hoist %1</source>
        <translation>Le groupe %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>CommitteeBoat</name>
    <message>
        <source>The race committee&apos;s boat</source>
        <translation>Le bateau du comité de course</translation>
    </message>
    <message>
        <source>No signal is flying.</source>
        <translation>Aucun signal n&apos;est envoyé.</translation>
    </message>
    <message>
        <source>Flying: %1.</source>
        <translation>Envoyé&#xa0;: %1.</translation>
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
        <translation>Pavillons les plus souvent confondus</translation>
    </message>
    <message>
        <source>Asked %1, answered %2, once</source>
        <translation>Question %1, réponse %2, une fois</translation>
    </message>
    <message>
        <source>Asked %1, answered %2, %3 times</source>
        <translation>Question %1, réponse %2, %3 fois</translation>
    </message>
    <message>
        <source>Nothing mixed up yet.</source>
        <translation>Aucune confusion pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Asked: %1</source>
        <translation>Question&#xa0;: %1</translation>
    </message>
    <message>
        <source>Answered: %1</source>
        <translation>Réponse&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ContrastPage</name>
    <message>
        <source>Contrast round</source>
        <translation>Série de contraste</translation>
    </message>
    <message>
        <source>The dashed line goes round the part where the two flags differ.</source>
        <translation>La ligne en tirets entoure la partie où les deux pavillons diffèrent.</translation>
    </message>
    <message>
        <source>Ho&amp;me</source>
        <translation>&amp;Accueil</translation>
    </message>
    <message>
        <source>Which flag is this?</source>
        <translation>Quel est ce pavillon&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivante</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Question suivante</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Recommencer</translation>
    </message>
    <message>
        <source>Another contrast round on the same pairs</source>
        <translation>Une autre série de contraste sur les mêmes paires</translation>
    </message>
    <message>
        <source>Pair %1 of %2: look at what tells them apart</source>
        <translation>Paire %1 sur %2&#xa0;: regardez ce qui les distingue</translation>
    </message>
    <message>
        <source>Look at what tells them apart</source>
        <translation>Regardez ce qui les distingue</translation>
    </message>
    <message>
        <source>&amp;Start the questions</source>
        <translation>&amp;Commencer les questions</translation>
    </message>
    <message>
        <source>Next &amp;pair</source>
        <translation>&amp;Paire suivante</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Question %1 sur %2</translation>
    </message>
    <message>
        <source>The flag asked about</source>
        <translation>Le pavillon demandé</translation>
    </message>
    <message>
        <source>✓ Right: %1.</source>
        <translation>✓ Exact&#xa0;: %1.</translation>
    </message>
    <message>
        <source>✗ It is %1, not %2. %3</source>
        <translation>✗ C&apos;est %1, pas %2. %3</translation>
    </message>
    <message>
        <source>This answer could not be saved: %1</source>
        <translation>Cette réponse n&apos;a pas pu être enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;See the result</source>
        <translation>&amp;Voir le résultat</translation>
    </message>
    <message>
        <source>%1 of %2 told apart right.</source>
        <translation>%1 sur %2 distingués correctement.</translation>
    </message>
</context>
<context>
    <name>DayChart</name>
    <message>
        <source>Answers per day over the last %1 days</source>
        <translation>Réponses par jour sur les %1 derniers jours</translation>
    </message>
    <message>
        <source>%1 answers in all, %2 of them right; at most %3 on one day</source>
        <translation>%1 réponses en tout, dont %2 justes&#xa0;; au plus %3 en un jour</translation>
    </message>
    <message>
        <source>All answers</source>
        <translation>Toutes les réponses</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Réponses justes</translation>
    </message>
</context>
<context>
    <name>ExamSheet</name>
    <message>
        <source>Your answers</source>
        <translation>Vos réponses</translation>
    </message>
    <message>
        <source>Identity of the sending station</source>
        <translation>Identité de la station émettrice</translation>
    </message>
    <message>
        <source>&amp;Identity (after DE):</source>
        <translation>&amp;Identité (après DE)&#xa0;:</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Groupe %1</translation>
    </message>
    <message>
        <source>Group &amp;%1:</source>
        <translation>Groupe &amp;%1&#xa0;:</translation>
    </message>
    <message>
        <source>Code group %1</source>
        <translation>Groupe codé %1</translation>
    </message>
    <message>
        <source>Meaning of code group %1</source>
        <translation>Signification du groupe codé %1</translation>
    </message>
    <message>
        <source>Code group %1:</source>
        <translation>Groupe codé %1&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminer</translation>
    </message>
    <message>
        <source>Finish the exam</source>
        <translation>Terminer l&apos;examen</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Result of the exam, part by part</source>
        <translation>Résultat de l&apos;examen, partie par partie</translation>
    </message>
    <message>
        <source>Score of the exam</source>
        <translation>Note de l&apos;examen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identité</translation>
    </message>
    <message>
        <source>Choose its meaning</source>
        <translation>Choisissez sa signification</translation>
    </message>
    <message numerus="yes">
        <source>%n of your answers are still empty, and an empty answer scores nothing. Finish the exam now?</source>
        <translation>
            <numerusform>%n de vos réponses est encore vide, et une réponse vide ne rapporte rien. Terminer l&apos;examen maintenant ?</numerusform>
            <numerusform>%n de vos réponses sont encore vides, et une réponse vide ne rapporte rien. Terminer l&apos;examen maintenant ?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Finish now</source>
        <translation>&amp;Terminer maintenant</translation>
    </message>
    <message>
        <source>&amp;Go back to the answers</source>
        <translation>&amp;Revenir aux réponses</translation>
    </message>
    <message>
        <source>%1 %2 not typed</source>
        <translation>%1 %2 non saisi</translation>
    </message>
    <message>
        <source>%1 %2 out of place</source>
        <translation>%1 %2 mal placé</translation>
    </message>
    <message>
        <source>%1 %2 read as %3</source>
        <translation>%1 %2 lu comme %3</translation>
    </message>
    <message numerus="yes">
        <source>%n extra character(s) typed</source>
        <translation>
            <numerusform>%n caractère en trop saisi</numerusform>
            <numerusform>%n caractères en trop saisis</numerusform>
        </translation>
    </message>
    <message>
        <source>The meaning of code group %1</source>
        <translation>La signification du groupe codé %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ExamWindow</name>
    <message>
        <source>Pennolo exam</source>
        <translation>Pennolo – examen</translation>
    </message>
    <message>
        <source>Exam</source>
        <translation>Examen</translation>
    </message>
    <message>
        <source>Every question of the set, in a random order, with nothing told until the end. Answers count towards your schedule.</source>
        <translation>Toutes les questions de la série, dans un ordre aléatoire, sans rien dire avant la fin. Les réponses comptent pour votre programme de révision.</translation>
    </message>
    <message>
        <source>Set of questions</source>
        <translation>Série de questions</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Durée limite</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>&amp;Time limit:</source>
        <translation>&amp;Durée limite&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Start exam</source>
        <translation>&amp;Commencer l&apos;examen</translation>
    </message>
    <message>
        <source>Start the exam</source>
        <translation>Commencer l&apos;examen</translation>
    </message>
    <message>
        <source>&amp;Finish now</source>
        <translation>&amp;Terminer maintenant</translation>
    </message>
    <message>
        <source>Finish the exam now, leaving the rest unanswered</source>
        <translation>Terminer l&apos;examen maintenant, sans répondre au reste</translation>
    </message>
    <message>
        <source>&amp;Retake the missed ones</source>
        <translation>&amp;Reprendre les questions manquées</translation>
    </message>
    <message>
        <source>Retake the missed ones</source>
        <translation>Reprendre les questions manquées</translation>
    </message>
    <message>
        <source>&amp;New exam</source>
        <translation>&amp;Nouvel examen</translation>
    </message>
    <message>
        <source>Choose a new exam</source>
        <translation>Choisir un nouvel examen</translation>
    </message>
    <message>
        <source>Nothing was missed in the last exam.</source>
        <translation>Rien n&apos;a été manqué au dernier examen.</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Temps restant&#xa0;: %1</translation>
    </message>
    <message>
        <source>Question %1 of %2 · %3</source>
        <translation>Question %1 sur %2 · %3</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%1 sur %2 justes</translation>
    </message>
    <message>
        <source>Time taken: %1</source>
        <translation>Temps passé&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (one question)</source>
        <translation>%1 (une question)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n questions)</source>
        <translation>
            <numerusform>%1 (%n question)</numerusform>
            <numerusform>%1 (%n questions)</numerusform>
        </translation>
    </message>
    <message>
        <source>Time taken: %1 (the time ran out)</source>
        <translation>Temps passé&#xa0;: %1 (le temps était écoulé)</translation>
    </message>
    <message>
        <source>One answer could not be saved. %1</source>
        <translation>Une réponse n&apos;a pas pu être enregistrée. %1</translation>
    </message>
    <message numerus="yes">
        <source>%n answers could not be saved. %1</source>
        <translation>
            <numerusform>%n réponse n&apos;a pas pu être enregistrée. %1</numerusform>
            <numerusform>%n réponses n&apos;ont pas pu être enregistrées. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Exam number</source>
        <translation>Numéro d&apos;examen</translation>
    </message>
    <message>
        <source>a new one</source>
        <translation>un nouveau</translation>
    </message>
    <message>
        <source>E&amp;xam number:</source>
        <translation>Numéro d&apos;e&amp;xamen&#xa0;:</translation>
    </message>
    <message>
        <source>Leave it empty for a new exam, or type one from an earlier result to sit the same exam again.</source>
        <translation>Laissez vide pour un nouvel examen, ou tapez celui d&apos;un résultat précédent pour repasser le même examen.</translation>
    </message>
    <message>
        <source>%1: the course&apos;s exam (%2 questions)</source>
        <translation>%1&#xa0;: l&apos;examen du cours (%2 questions)</translation>
    </message>
    <message>
        <source>Substitutes: make and read hoists (%1 questions)</source>
        <translation>Substituts&#xa0;: composer et lire des groupes (%1 questions)</translation>
    </message>
    <message>
        <source>The hoists are asked in the hoist drill&apos;s window.</source>
        <translation>Les groupes sont demandés dans la fenêtre de l&apos;exercice de groupes.</translation>
    </message>
    <message>
        <source>Every question of the course &quot;%1&quot;, each in the direction the course asks it.</source>
        <translation>Toutes les questions du cours «&#xa0;%1&#xa0;», chacune dans le sens où le cours la pose.</translation>
    </message>
    <message numerus="yes">
        <source>⚠ %n answer(s) of this exam could not be saved so far. %1</source>
        <translation>
            <numerusform>⚠ %n réponse de cet examen n&apos;a pas pu être enregistrée jusqu&apos;ici. %1</numerusform>
            <numerusform>⚠ %n réponses de cet examen n&apos;ont pas pu être enregistrées jusqu&apos;ici. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · exam number %2: type it in to sit the same exam again.</source>
        <translation>%1 · examen numéro %2&#xa0;: tapez-le pour repasser le même examen.</translation>
    </message>
    <message>
        <source>End the exam?</source>
        <translation>Terminer l&apos;examen&#xa0;?</translation>
    </message>
    <message>
        <source>End the exam now? The questions not yet answered count as missed.</source>
        <translation>Terminer l&apos;examen maintenant&#xa0;? Les questions sans réponse comptent comme manquées.</translation>
    </message>
    <message>
        <source>&amp;End the exam</source>
        <translation>&amp;Terminer l&apos;examen</translation>
    </message>
    <message>
        <source>&amp;Go on</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>S&amp;et:</source>
        <translation>&amp;Série&#xa0;:</translation>
    </message>
    <message>
        <source>✓ Passed: the pass mark is %1 of %2 right (%3 %).</source>
        <translation>✓ Réussi&#xa0;: le seuil de réussite est de %1 bonnes réponses sur %2 (%3&#xa0;%).</translation>
    </message>
    <message>
        <source>✗ Not passed: the pass mark is %1 of %2 right (%3 %).</source>
        <translation>✗ Non réussi&#xa0;: le seuil de réussite est de %1 bonnes réponses sur %2 (%3&#xa0;%).</translation>
    </message>
    <message>
        <source>The exam under way ends here, without its result; the answers given so far are kept.</source>
        <translation>L&apos;examen en cours s&apos;arrête ici, sans son résultat ; les réponses déjà données sont conservées.</translation>
    </message>
    <message>
        <source>Ho&amp;me</source>
        <translation>&amp;Accueil</translation>
    </message>
    <message>
        <source>Count s&amp;low answers as wrong</source>
        <translation>Compter les réponses &amp;lentes comme fausses</translation>
    </message>
    <message>
        <source>A right answer slower than its limit scores nothing and is practised again soon.</source>
        <translation>Une bonne réponse plus lente que sa limite ne rapporte rien et revient bientôt.</translation>
    </message>
</context>
<context>
    <name>FeedbackView</name>
    <message>
        <source>Pressed the wrong one? %1 takes the answer back.</source>
        <translation>Mauvaise touche&#xa0;? %1 reprend la réponse.</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivante</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Question suivante</translation>
    </message>
    <message>
        <source>A new flag: have a good look before it is asked.</source>
        <translation>Un nouveau pavillon&#xa0;: regardez-le bien avant qu&apos;il soit demandé.</translation>
    </message>
    <message>
        <source>A new signal: have a good look before it is asked.</source>
        <translation>Un nouveau signal&#xa0;: regardez-le bien avant qu&apos;il soit demandé.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>&amp;Ask me</source>
        <translation>&amp;Interrogez-moi</translation>
    </message>
    <message>
        <source>Ask the question</source>
        <translation>Poser la question</translation>
    </message>
    <message>
        <source>✓ Right!</source>
        <translation>✓ Juste&#xa0;!</translation>
    </message>
    <message>
        <source>✗ Not quite: compare the two.</source>
        <translation>✗ Pas tout à fait&#xa0;: comparez les deux.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>✗ You answered</source>
        <translation>✗ Votre réponse</translation>
    </message>
    <message>
        <source>✓ The answer</source>
        <translation>✓ La bonne réponse</translation>
    </message>
    <message>
        <source>✓ Right, but slow: %1 s</source>
        <translation>✓ Juste, mais lent&#xa0;: %1&#xa0;s</translation>
    </message>
</context>
<context>
    <name>FlagLayouts</name>
    <message>
        <source>A pennant in three upright bands: light, dark, light.</source>
        <translation>Une flamme en trois bandes verticales&#xa0;: claire, sombre, claire.</translation>
    </message>
    <message>
        <source>A white pennant with a dark disc near the hoist.</source>
        <translation>Une flamme blanche avec un disque sombre près du guindant.</translation>
    </message>
    <message>
        <source>A dark pennant with a white disc near the hoist.</source>
        <translation>Une flamme sombre avec un disque blanc près du guindant.</translation>
    </message>
    <message>
        <source>A pennant in three upright bands: dark, white, dark.</source>
        <translation>Une flamme en trois bandes verticales&#xa0;: sombre, blanche, sombre.</translation>
    </message>
    <message>
        <source>A dark pennant with a white cross near the hoist.</source>
        <translation>Une flamme sombre avec une croix blanche près du guindant.</translation>
    </message>
    <message>
        <source>A pennant in two upright halves: light at the hoist, dark at the fly.</source>
        <translation>Une flamme en deux moitiés verticales&#xa0;: claire au guindant, sombre au battant.</translation>
    </message>
    <message>
        <source>A pennant in two horizontal halves: black above, white below.</source>
        <translation>Une flamme en deux moitiés horizontales&#xa0;: noire en haut, blanche en bas.</translation>
    </message>
    <message>
        <source>A pennant in two horizontal halves: light above, dark below.</source>
        <translation>Une flamme en deux moitiés horizontales&#xa0;: claire en haut, sombre en bas.</translation>
    </message>
    <message>
        <source>A white pennant with a dark cross near the hoist.</source>
        <translation>Une flamme blanche avec une croix sombre près du guindant.</translation>
    </message>
    <message>
        <source>A pennant in quarters: white and black above, dark and light below.</source>
        <translation>Une flamme écartelée&#xa0;: blanc et noir en haut, sombre et clair en bas.</translation>
    </message>
    <message>
        <source>Swallow-tailed, in two upright halves: white at the hoist, dark at the fly.</source>
        <translation>À queue d&apos;aronde, en deux moitiés verticales&#xa0;: blanc au guindant, sombre au battant.</translation>
    </message>
    <message>
        <source>Swallow-tailed and plain dark; to some eyes nearly black.</source>
        <translation>À queue d&apos;aronde, uni et sombre&#xa0;; pour certains yeux presque noir.</translation>
    </message>
    <message>
        <source>Five horizontal stripes: dark, white, dark, white, dark.</source>
        <translation>Cinq bandes horizontales&#xa0;: sombre, blanche, sombre, blanche, sombre.</translation>
    </message>
    <message>
        <source>Three horizontal bands: light, a broad dark band, light.</source>
        <translation>Trois bandes horizontales&#xa0;: claire, une large bande sombre, claire.</translation>
    </message>
    <message>
        <source>Two horizontal halves, both dark, told apart by hue alone: no cue of lightness is left.</source>
        <translation>Deux moitiés horizontales, toutes deux sombres, que seule la teinte distingue&#xa0;: la clarté n&apos;offre aucun indice.</translation>
    </message>
    <message>
        <source>White, with a dark diamond whose corners touch the middle of each edge.</source>
        <translation>Blanc, avec un losange sombre dont les pointes touchent le milieu de chaque bord.</translation>
    </message>
    <message>
        <source>Six upright stripes, light and dark in turn, light at the hoist.</source>
        <translation>Six bandes verticales, tour à tour claires et sombres, claire au guindant.</translation>
    </message>
    <message>
        <source>Two upright halves: white at the hoist, dark at the fly. Like K, but the hoist half is whiter.</source>
        <translation>Deux moitiés verticales&#xa0;: blanche au guindant, sombre au battant. Comme K, mais la moitié du guindant est plus blanche.</translation>
    </message>
    <message>
        <source>Light, with a black disc in the middle.</source>
        <translation>Clair, avec un disque noir au milieu.</translation>
    </message>
    <message>
        <source>Three equal horizontal bands: dark, white, dark.</source>
        <translation>Trois bandes horizontales égales&#xa0;: sombre, blanche, sombre.</translation>
    </message>
    <message>
        <source>Two upright halves: light at the hoist, dark at the fly. Like H, but the hoist half is a little darker.</source>
        <translation>Deux moitiés verticales&#xa0;: claire au guindant, sombre au battant. Comme H, mais la moitié du guindant est un peu plus foncée.</translation>
    </message>
    <message>
        <source>Quarters, light and black: light at the upper hoist and the lower fly.</source>
        <translation>Écartelé clair et noir&#xa0;: clair en haut au guindant et en bas au battant.</translation>
    </message>
    <message>
        <source>Dark, with a white diagonal cross from corner to corner.</source>
        <translation>Sombre, avec une croix blanche en diagonale d&apos;un coin à l&apos;autre.</translation>
    </message>
    <message>
        <source>Chequered, four by four, dark and white, dark at the upper hoist.</source>
        <translation>En damier de quatre sur quatre, sombre et blanc, sombre en haut au guindant.</translation>
    </message>
    <message>
        <source>Cut diagonally from the upper hoist corner to the lower fly corner: light below, dark above.</source>
        <translation>Coupé en diagonale du coin supérieur du guindant au coin inférieur du battant&#xa0;: clair en bas, sombre en haut.</translation>
    </message>
    <message>
        <source>A dark field with a white rectangle in the middle.</source>
        <translation>Un fond sombre avec un rectangle blanc au milieu.</translation>
    </message>
    <message>
        <source>Plain light, with no pattern.</source>
        <translation>Uni et clair, sans motif.</translation>
    </message>
    <message>
        <source>Dark, with a light upright cross through the middle.</source>
        <translation>Sombre, avec une croix droite claire passant par le milieu.</translation>
    </message>
    <message>
        <source>A white field with a dark rectangle in the middle.</source>
        <translation>Un fond blanc avec un rectangle sombre au milieu.</translation>
    </message>
    <message>
        <source>Three upright bands: dark, white, dark.</source>
        <translation>Trois bandes verticales&#xa0;: sombre, blanche, sombre.</translation>
    </message>
    <message>
        <source>Quarters, dark and white: dark at the upper hoist and the lower fly.</source>
        <translation>Écartelé sombre et blanc&#xa0;: sombre en haut au guindant et en bas au battant.</translation>
    </message>
    <message>
        <source>White, with a dark diagonal cross from corner to corner.</source>
        <translation>Blanc, avec une croix sombre en diagonale d&apos;un coin à l&apos;autre.</translation>
    </message>
    <message>
        <source>A dark border, a white frame inside it and a dark centre.</source>
        <translation>Une bordure sombre, un cadre blanc à l&apos;intérieur et un centre sombre.</translation>
    </message>
    <message>
        <source>White, with a dark upright cross through the middle.</source>
        <translation>Blanc, avec une croix droite sombre passant par le milieu.</translation>
    </message>
    <message>
        <source>Diagonal stripes, light and dark in turn.</source>
        <translation>Des bandes en diagonale, tour à tour claires et sombres.</translation>
    </message>
    <message>
        <source>Four triangles meeting in the middle: black at the hoist, light at the top, dark at the fly and at the bottom.</source>
        <translation>Quatre triangles qui se rejoignent au milieu&#xa0;: noir au guindant, clair en haut, sombre au battant et en bas.</translation>
    </message>
    <message>
        <source>A triangular pennant, dark, with a light triangle at the hoist.</source>
        <translation>Une flamme triangulaire sombre, avec un triangle clair au guindant.</translation>
    </message>
    <message>
        <source>A triangular pennant in two upright halves: dark at the hoist, white at the point.</source>
        <translation>Une flamme triangulaire en deux moitiés verticales&#xa0;: sombre au guindant, blanche à la pointe.</translation>
    </message>
    <message>
        <source>A triangular pennant in three horizontal bands: white, black, white.</source>
        <translation>Une flamme triangulaire en trois bandes horizontales&#xa0;: blanche, noire, blanche.</translation>
    </message>
    <message>
        <source>A pennant in five upright stripes: dark, white, dark, white, dark.</source>
        <translation>Une flamme en cinq bandes verticales&#xa0;: sombre, blanche, sombre, blanche, sombre.</translation>
    </message>
</context>
<context>
    <name>FlagPicture</name>
    <message>
        <source>No flag</source>
        <translation>Aucun pavillon</translation>
    </message>
    <message>
        <source>A picture of a flag</source>
        <translation>L&apos;image d&apos;un pavillon</translation>
    </message>
    <message>
        <source>A picture of a hoist of %1 flags</source>
        <translation>L&apos;image d&apos;un groupe de %1 pavillons</translation>
    </message>
</context>
<context>
    <name>FlagTable</name>
    <message>
        <source>Numeral pennant %1</source>
        <translation>Flamme numérique %1</translation>
    </message>
    <message>
        <source>Flag %1, %2</source>
        <translation>Pavillon %1, %2</translation>
    </message>
    <message>
        <source>Code and answering pennant</source>
        <translation>Flamme du Code et d&apos;aperçu</translation>
    </message>
    <message>
        <source>No special meaning.</source>
        <translation>Aucune signification particulière.</translation>
    </message>
    <message>
        <source>I have a diver down; keep well clear at slow speed.</source>
        <translation>J&apos;ai un plongeur en immersion&#xa0;; tenez-vous bien à l&apos;écart, à vitesse réduite.</translation>
    </message>
    <message>
        <source>I am taking in, or discharging, or carrying dangerous goods.</source>
        <translation>Je charge, je décharge ou je transporte des marchandises dangereuses.</translation>
    </message>
    <message>
        <source>Yes (affirmative or &apos;Significance of previous group should be read in affirmative&apos;).</source>
        <translation>Oui (affirmatif, ou «&#xa0;Le groupe précédent doit être compris à l&apos;affirmative&#xa0;»).</translation>
    </message>
    <message>
        <source>Keep clear of me; I am manoeuvring with difficulty.</source>
        <translation>Tenez-vous à l&apos;écart de moi&#xa0;; je manœuvre avec difficulté.</translation>
    </message>
    <message>
        <source>I am altering my course to starboard.</source>
        <translation>Je modifie ma route vers tribord.</translation>
    </message>
    <message>
        <source>I am disabled; communicate with me.</source>
        <translation>Je suis désemparé&#xa0;; communiquez avec moi.</translation>
    </message>
    <message>
        <source>I require a pilot (Fishing boat operating in close proximity: &apos;I am hauling nets&apos;).</source>
        <translation>J&apos;ai besoin d&apos;un pilote (bateau de pêche travaillant tout près&#xa0;: «&#xa0;Je relève mes filets&#xa0;»).</translation>
    </message>
    <message>
        <source>I have a pilot on board.</source>
        <translation>J&apos;ai un pilote à bord.</translation>
    </message>
    <message>
        <source>I am altering my course to port.</source>
        <translation>Je modifie ma route vers bâbord.</translation>
    </message>
    <message>
        <source>I am on fire and have dangerous cargo on board: keep well clear of me.</source>
        <translation>J&apos;ai le feu à bord et une cargaison dangereuse&#xa0;: tenez-vous bien à l&apos;écart de moi.</translation>
    </message>
    <message>
        <source>I wish to communicate with you.</source>
        <translation>Je désire communiquer avec vous.</translation>
    </message>
    <message>
        <source>You should stop your vessel immediately.</source>
        <translation>Vous devriez stopper votre navire immédiatement.</translation>
    </message>
    <message>
        <source>My vessel is stopped and making no way through the water.</source>
        <translation>Mon navire est stoppé et n&apos;a pas d&apos;erre sur l&apos;eau.</translation>
    </message>
    <message>
        <source>No (negative or &apos;Significance of previous group should be read in negative&apos;).</source>
        <translation>Non (négatif, ou «&#xa0;Le groupe précédent doit être compris à la négative&#xa0;»).</translation>
    </message>
    <message>
        <source>Man overboard.</source>
        <translation>Un homme à la mer.</translation>
    </message>
    <message>
        <source>In harbour: all aboard -- vessel is about to leave.</source>
        <translation>Au port&#xa0;: tout le monde à bord&#xa0;; le navire va appareiller.</translation>
    </message>
    <message>
        <source>My vessel is healthy and I request free pratique.</source>
        <translation>Mon navire est sain et je demande la libre pratique.</translation>
    </message>
    <message>
        <source>No single-letter meaning.</source>
        <translation>Aucune signification en lettre isolée.</translation>
    </message>
    <message>
        <source>I am operating astern propulsion.</source>
        <translation>Je suis en marche arrière.</translation>
    </message>
    <message>
        <source>Keep clear of me; I am engaged in pair trawling.</source>
        <translation>Tenez-vous à l&apos;écart de moi&#xa0;; je chalute en bœuf.</translation>
    </message>
    <message>
        <source>You are running into danger.</source>
        <translation>Vous courez vers un danger.</translation>
    </message>
    <message>
        <source>I require assistance.</source>
        <translation>J&apos;ai besoin d&apos;assistance.</translation>
    </message>
    <message>
        <source>I require medical assistance.</source>
        <translation>J&apos;ai besoin d&apos;assistance médicale.</translation>
    </message>
    <message>
        <source>Stop carrying out your intentions and watch for my signals.</source>
        <translation>Cessez d&apos;exécuter vos intentions et surveillez mes signaux.</translation>
    </message>
    <message>
        <source>I am dragging my anchor.</source>
        <translation>Je chasse sur mon ancre.</translation>
    </message>
    <message>
        <source>I require a tug.  By a fishing boat: &apos;I am shooting nets&apos;.</source>
        <translation>J&apos;ai besoin d&apos;un remorqueur. Par un bateau de pêche&#xa0;: «&#xa0;Je mets mes filets à l&apos;eau&#xa0;».</translation>
    </message>
    <message>
        <source>(Also full stop or decimal point.) </source>
        <translation>(Aussi point final ou virgule décimale.) </translation>
    </message>
</context>
<context>
    <name>FlashPage</name>
    <message>
        <source>Clear</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Flying in the wind</source>
        <translation>Flottant au vent</translation>
    </message>
    <message>
        <source>Seen from the other side</source>
        <translation>Vu de l&apos;autre côté</translation>
    </message>
    <message>
        <source>Small and far away</source>
        <translation>Petit et lointain</translation>
    </message>
    <message>
        <source>Against the light</source>
        <translation>À contre-jour</translation>
    </message>
    <message>
        <source>At dusk</source>
        <translation>Au crépuscule</translation>
    </message>
    <message>
        <source>Single flags</source>
        <translation>Pavillons seuls</translation>
    </message>
    <message>
        <source>Two-flag hoists</source>
        <translation>Groupes de deux pavillons</translation>
    </message>
    <message>
        <source>Both, each timed on its own</source>
        <translation>Les deux, chacun mesuré à part</translation>
    </message>
    <message>
        <source>Pennolo flash round</source>
        <translation>Pennolo – série éclair</translation>
    </message>
    <message>
        <source>Each flag or hoist is shown for a moment and then covered. Type its key, or the signal&apos;s two letters, as soon as you know it. After three right answers in a row the next picture shows for less time, after a wrong one for longer, until the round finds the shortest glimpse at which you still know four in five. A round takes sixty pictures or two minutes.</source>
        <translation>Chaque pavillon ou groupe s&apos;affiche un instant, puis il est masqué. Tapez sa touche, ou les deux lettres du signal, dès que vous le reconnaissez. Après trois bonnes réponses d&apos;affilée, l&apos;image suivante s&apos;affiche moins longtemps&#xa0;; après une erreur, plus longtemps, jusqu&apos;à ce que la série trouve le coup d&apos;œil le plus bref auquel vous en reconnaissez encore quatre sur cinq. Une série compte soixante images ou dure deux minutes.</translation>
    </message>
    <message>
        <source>What the round shows</source>
        <translation>Ce que montre la série</translation>
    </message>
    <message>
        <source>Mixed: a different way for each picture</source>
        <translation>Mélangé&#xa0;: une condition différente pour chaque image</translation>
    </message>
    <message>
        <source>How the flags are seen</source>
        <translation>Comment les pavillons sont vus</translation>
    </message>
    <message>
        <source>S&amp;een:</source>
        <translation>Co&amp;nditions de vue&#xa0;:</translation>
    </message>
    <message>
        <source>Ho&amp;me</source>
        <translation>&amp;Accueil</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Commencer</translation>
    </message>
    <message>
        <source>Start the flash round</source>
        <translation>Commencer la série éclair</translation>
    </message>
    <message>
        <source>The picture, shown for a moment and then covered</source>
        <translation>L&apos;image, affichée un instant puis masquée</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>A&amp;rrêter</translation>
    </message>
    <message>
        <source>Stop the round</source>
        <translation>Arrêter la série</translation>
    </message>
    <message>
        <source>Your answers, each with the time its picture was shown</source>
        <translation>Vos réponses, chacune avec la durée d&apos;affichage de son image</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Recommencer</translation>
    </message>
    <message>
        <source>Another flash round</source>
        <translation>Une autre série éclair</translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Image %1 sur %2</translation>
    </message>
    <message>
        <source>Type the signal&apos;s two letters.</source>
        <translation>Tapez les deux lettres du signal.</translation>
    </message>
    <message>
        <source>Type the flag&apos;s key.</source>
        <translation>Tapez la touche du pavillon.</translation>
    </message>
    <message>
        <source>Shown for %1 ms.</source>
        <translation>Affiché %1 ms.</translation>
    </message>
    <message>
        <source>✓ Right: %1. %2</source>
        <translation>✓ Juste&#xa0;: %1. %2</translation>
    </message>
    <message>
        <source>✗ It was %1, not %2. %3</source>
        <translation>✗ C&apos;était %1, pas %2. %3</translation>
    </message>
    <message>
        <source>This answer could not be saved: %1</source>
        <translation>Cette réponse n&apos;a pas pu être enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Single flags: you know four in five at a glimpse of %1 ms.</source>
        <translation>Pavillons seuls&#xa0;: vous en reconnaissez quatre sur cinq d&apos;un coup d&apos;œil de %1 ms.</translation>
    </message>
    <message>
        <source>Two-flag hoists: you know four in five at a glimpse of %1 ms.</source>
        <translation>Groupes de deux pavillons&#xa0;: vous en reconnaissez quatre sur cinq d&apos;un coup d&apos;œil de %1 ms.</translation>
    </message>
    <message>
        <source>%1, shown for %2 ms</source>
        <translation>%1, affiché %2 ms</translation>
    </message>
    <message>
        <source>The flash round under way stops without its threshold; the answers given so far stay in your progress.</source>
        <translation>La série éclair en cours s&apos;arrête sans son seuil&#xa0;; les réponses déjà données restent dans votre progression.</translation>
    </message>
    <message>
        <source>&amp;Stop the round</source>
        <translation>&amp;Arrêter la série</translation>
    </message>
    <message>
        <source>&amp;Go on</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>S&amp;how:</source>
        <translation>&amp;Montrer&#xa0;:</translation>
    </message>
    <message>
        <source>Single flags: the display time did not settle (it turned fewer than six times between shorter and longer).</source>
        <translation>Pavillons seuls&#xa0;: la durée d&apos;affichage ne s&apos;est pas stabilisée (elle a changé de sens moins de six fois entre plus court et plus long).</translation>
    </message>
    <message>
        <source>Two-flag hoists: the display time did not settle (it turned fewer than six times between shorter and longer).</source>
        <translation>Groupes de deux pavillons&#xa0;: la durée d&apos;affichage ne s&apos;est pas stabilisée (elle a changé de sens moins de six fois entre plus court et plus long).</translation>
    </message>
    <message>
        <source>%1 (%2), shown for %3 ms</source>
        <translation>%1 (%2), affiché %3 ms</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>The flag board and the two-flag signals</source>
        <translation>Le tableau des pavillons et les signaux à deux pavillons</translation>
    </message>
    <message>
        <source>The home, courses and readiness</source>
        <translation>L&apos;accueil, les cours et la préparation</translation>
    </message>
    <message>
        <source>Practice and how reviews are spaced</source>
        <translation>L&apos;entraînement et l&apos;espacement des révisions</translation>
    </message>
    <message>
        <source>Progress and exams</source>
        <translation>Progrès et examens</translation>
    </message>
    <message>
        <source>The signal lamp and printing</source>
        <translation>Le projecteur et l&apos;impression</translation>
    </message>
    <message>
        <source>Hoists and substitutes</source>
        <translation>Groupes et substituts</translation>
    </message>
    <message>
        <source>Settings, Preferences and your files</source>
        <translation>Réglages, préférences et vos fichiers</translation>
    </message>
    <message>
        <source>Pennolo guide</source>
        <translation>Guide de Pennolo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Guide page</source>
        <translation>Page du guide</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>Rec&amp;hercher&#xa0;:</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Texte à rechercher</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>Find the previous one</source>
        <translation>Rechercher le précédent</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivante</translation>
    </message>
    <message>
        <source>Find the next one</source>
        <translation>Rechercher le suivant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 – Pennolo guide</source>
        <translation>%1 – Guide de Pennolo</translation>
    </message>
    <message>
        <source>Went round the guide.</source>
        <translation>Recherche repartie de l’autre bout du guide.</translation>
    </message>
    <message>
        <source>Found on the page “%1”.</source>
        <translation>Trouvé sur la page «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Not found in the guide.</source>
        <translation>Introuvable dans le guide.</translation>
    </message>
    <message>
        <source>Sending Morse with the key</source>
        <translation>Transmettre le morse au manipulateur</translation>
    </message>
    <message>
        <source>Racing signals</source>
        <translation>Les signaux de course</translation>
    </message>
    <message>
        <source>Flags you mix up, and colour vision</source>
        <translation>Les pavillons que vous confondez, et la vision des couleurs</translation>
    </message>
    <message>
        <source>As seen with protanopia (simulated)</source>
        <translation>Tels que les voit une personne atteinte de protanopie (simulation)</translation>
    </message>
    <message>
        <source>As seen with deuteranopia (simulated)</source>
        <translation>Tels que les voit une personne atteinte de deutéranopie (simulation)</translation>
    </message>
    <message>
        <source>As seen with tritanopia (simulated)</source>
        <translation>Tels que les voit une personne atteinte de tritanopie (simulation)</translation>
    </message>
</context>
<context>
    <name>HoistDrillWindow</name>
    <message>
        <source>Pennolo hoist drill</source>
        <translation>Pennolo – exercice de groupes</translation>
    </message>
    <message>
        <source>Hoist drill</source>
        <translation>Exercice de groupes</translation>
    </message>
    <message>
        <source>Questions to ask</source>
        <translation>Questions à poser</translation>
    </message>
    <message>
        <source>Both, taking turns</source>
        <translation>Les deux, tour à tour</translation>
    </message>
    <message>
        <source>Make the hoist</source>
        <translation>Composer le groupe</translation>
    </message>
    <message>
        <source>Read the hoist</source>
        <translation>Lire le groupe</translation>
    </message>
    <message>
        <source>&amp;Questions:</source>
        <translation>&amp;Questions&#xa0;:</translation>
    </message>
    <message>
        <source>The group</source>
        <translation>Le groupe à signaler</translation>
    </message>
    <message>
        <source>The hoist, from the top</source>
        <translation>Le groupe de pavillons, depuis le haut</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Votre réponse</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>Check the answer, or go on</source>
        <translation>Vérifier la réponse, ou continuer</translation>
    </message>
    <message numerus="yes">
        <source>Exam &quot;Substitutes&quot;: %n right of %1.</source>
        <translation>
            <numerusform>Examen «&#xa0;Substituts&#xa0;»&#xa0;: %n juste sur %1.</numerusform>
            <numerusform>Examen «&#xa0;Substituts&#xa0;»&#xa0;: %n justes sur %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivante</translation>
    </message>
    <message>
        <source>Make the hoist: type its flags with the keys, top first (, . / substitutes, # answering pennant).</source>
        <translation>Composez le groupe&#xa0;: tapez ses pavillons au clavier, celui du haut d&apos;abord (, . / substituts, # flamme d&apos;aperçu).</translation>
    </message>
    <message>
        <source>Read the hoist: type the group it reads (. for the decimal point).</source>
        <translation>Lisez le groupe&#xa0;: tapez ce qu&apos;il signale (. pour la virgule décimale).</translation>
    </message>
    <message numerus="yes">
        <source>%n right of %1 answered.</source>
        <translation>
            <numerusform>%n juste sur %1 réponses.</numerusform>
            <numerusform>%n justes sur %1 réponses.</numerusform>
        </translation>
    </message>
    <message>
        <source>Exam &quot;Substitutes&quot;: question %1 of %2.</source>
        <translation>Examen «&#xa0;Substituts&#xa0;»&#xa0;: question %1 sur %2.</translation>
    </message>
    <message>
        <source>✓ Right: %1 is hoisted %2.</source>
        <translation>✓ Juste&#xa0;: %1 se hisse %2.</translation>
    </message>
    <message>
        <source>✓ Right: the hoist reads %1.</source>
        <translation>✓ Juste&#xa0;: le groupe signale %1.</translation>
    </message>
    <message>
        <source>Your hoist %1 reads %2.</source>
        <translation>Votre groupe %1 signale %2.</translation>
    </message>
    <message>
        <source>✗ Not quite. %1 The hoist of %2 is %3.</source>
        <translation>✗ Pas tout à fait. %1 Le groupe pour %2 est %3.</translation>
    </message>
    <message>
        <source>✗ Not quite: you read %1, and the hoist reads %2.</source>
        <translation>✗ Pas tout à fait&#xa0;: vous avez lu %1, et le groupe signale %2.</translation>
    </message>
    <message>
        <source>⚠ One answer of this exam could not be saved. %1</source>
        <translation>⚠ Une réponse de cet examen n&apos;a pas pu être enregistrée. %1</translation>
    </message>
    <message numerus="yes">
        <source>⚠ %n answers of this exam could not be saved. %1</source>
        <translation>
            <numerusform>⚠ %n réponse de cet examen n&apos;a pas pu être enregistrée. %1</numerusform>
            <numerusform>⚠ %n réponses de cet examen n&apos;ont pas pu être enregistrées. %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them could not be saved.</source>
        <translation>
            <numerusform>%n d&apos;entre elles n&apos;a pas pu être enregistrée.</numerusform>
            <numerusform>%n d&apos;entre elles n&apos;ont pas pu être enregistrées.</numerusform>
        </translation>
    </message>
    <message>
        <source>⚠ This answer could not be saved. %1</source>
        <translation>⚠ Cette réponse n&apos;a pas pu être enregistrée. %1</translation>
    </message>
    <message>
        <source>The exam &quot;Substitutes&quot; under way ends here, without its result; the answers given so far are kept.</source>
        <translation>L&apos;examen « Substituts » en cours s&apos;arrête ici, sans son résultat ; les réponses déjà données sont conservées.</translation>
    </message>
    <message>
        <source>End the exam?</source>
        <translation>Terminer l&apos;examen ?</translation>
    </message>
    <message>
        <source>End the exam &quot;Substitutes&quot; now? The questions not yet answered count as missed.</source>
        <translation>Terminer maintenant l&apos;examen « Substituts » ? Les questions sans réponse comptent comme manquées.</translation>
    </message>
    <message>
        <source>&amp;End the exam</source>
        <translation>&amp;Terminer l&apos;examen</translation>
    </message>
    <message>
        <source>&amp;Go on</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>Ho&amp;me</source>
        <translation>&amp;Accueil</translation>
    </message>
    <message>
        <source>Make the hoist of %1</source>
        <translation>Composer le groupe pour %1</translation>
    </message>
    <message>
        <source>Read the hoist %1</source>
        <translation>Lire le groupe %1</translation>
    </message>
</context>
<context>
    <name>HoistsWindow</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Pennolo hoists</source>
        <translation>Pennolo – groupes de pavillons</translation>
    </message>
    <message>
        <source>Hoists</source>
        <translation>Groupes de pavillons</translation>
    </message>
    <message>
        <source>Group to hoist</source>
        <translation>Groupe à hisser</translation>
    </message>
    <message>
        <source>Letters, digits and . for the decimal point</source>
        <translation>Lettres, chiffres et . pour la virgule décimale</translation>
    </message>
    <message>
        <source>Hoist built with the keys</source>
        <translation>Groupe composé au clavier</translation>
    </message>
    <message>
        <source>, . / substitutes, # answering pennant</source>
        <translation>Touches , . /&#xa0;: substituts&#xa0;; #&#xa0;: flamme d&apos;aperçu</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Groupe&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Hoist by keys:</source>
        <translation>Groupe au &amp;clavier&#xa0;:</translation>
    </message>
    <message>
        <source>What the hoist reads</source>
        <translation>Ce que signale le groupe</translation>
    </message>
    <message>
        <source>The hoist, from the top</source>
        <translation>Le groupe de pavillons, depuis le haut</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Signification</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Print the hoist</source>
        <translation>Imprimer le groupe</translation>
    </message>
    <message>
        <source>&amp;Save as PDF…</source>
        <translation>Enregistrer en P&amp;DF…</translation>
    </message>
    <message>
        <source>Save the hoist as PDF</source>
        <translation>Enregistrer le groupe en PDF</translation>
    </message>
    <message>
        <source>&amp;Drill…</source>
        <translation>&amp;Exercice…</translation>
    </message>
    <message>
        <source>Drill making and reading hoists</source>
        <translation>S&apos;exercer à composer et à lire des groupes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1: show it in the main window</source>
        <translation>%1&#xa0;: l&apos;afficher dans la fenêtre principale</translation>
    </message>
    <message>
        <source>Answering pennant: the decimal point</source>
        <translation>Flamme d&apos;aperçu&#xa0;: la virgule décimale</translation>
    </message>
    <message>
        <source>Type a group, or build a hoist with the keys.</source>
        <translation>Tapez un groupe, ou composez un groupe de pavillons au clavier.</translation>
    </message>
    <message>
        <source>The hoist could not be sent to the printer %1.</source>
        <translation>Le groupe n&apos;a pas pu être envoyé à l&apos;imprimante %1.</translation>
    </message>
    <message>
        <source>Save the Hoist as PDF</source>
        <translation>Enregistrer le groupe en PDF</translation>
    </message>
    <message>
        <source>hoist-%1.pdf</source>
        <translation>groupe-%1.pdf</translation>
    </message>
    <message>
        <source>✗ %1: the flag at fault</source>
        <translation>✗ %1&#xa0;: le pavillon fautif</translation>
    </message>
    <message>
        <source>From the top: %1. The hoist reads %2.</source>
        <translation>De haut en bas&#xa0;: %1. Le groupe signale %2.</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>&amp;Exam…</source>
        <translation>&amp;Examen…</translation>
    </message>
    <message>
        <source>Sit an exam</source>
        <translation>Passer un examen</translation>
    </message>
    <message>
        <source>Signal &amp;lamp…</source>
        <translation>&amp;Projecteur…</translation>
    </message>
    <message>
        <source>Signal-lamp drill</source>
        <translation>Exercice au projecteur</translation>
    </message>
    <message>
        <source>P&amp;rogress…</source>
        <translation>P&amp;rogrès…</translation>
    </message>
    <message>
        <source>Show progress</source>
        <translation>Afficher les progrès</translation>
    </message>
    <message>
        <source>Print &amp;flashcards…</source>
        <translation>Imprimer les &amp;cartes…</translation>
    </message>
    <message>
        <source>Print flashcards</source>
        <translation>Imprimer les cartes</translation>
    </message>
    <message>
        <source>Flag &amp;board</source>
        <translation>&amp;Tableau des pavillons</translation>
    </message>
    <message>
        <source>Open the flag board</source>
        <translation>Ouvrir le tableau des pavillons</translation>
    </message>
    <message>
        <source>&amp;Two-flag signals</source>
        <translation>Signaux à &amp;deux pavillons</translation>
    </message>
    <message>
        <source>Two-flag signals</source>
        <translation>Signaux à deux pavillons</translation>
    </message>
    <message>
        <source>&amp;Morse settings…</source>
        <translation>Réglages &amp;Morse…</translation>
    </message>
    <message>
        <source>Morse settings</source>
        <translation>Réglages Morse</translation>
    </message>
    <message>
        <source>Prefere&amp;nces…</source>
        <translation>Préfére&amp;nces…</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>&amp;Guide</source>
        <translation>G&amp;uide</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Your practice</source>
        <translation>Votre entraînement</translation>
    </message>
    <message>
        <source>What is due</source>
        <translation>Ce qui est à revoir</translation>
    </message>
    <message>
        <source>Your courses</source>
        <translation>Vos cours</translation>
    </message>
    <message>
        <source>%p %</source>
        <translation>%p&#xa0;%</translation>
    </message>
    <message>
        <source>Readiness for %1</source>
        <translation>Préparation pour %1</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Coming next</source>
        <translation>À venir</translation>
    </message>
    <message>
        <source>Every card of your courses has been started.</source>
        <translation>Toutes les cartes de vos cours ont été commencées.</translation>
    </message>
    <message>
        <source>Answers over the last %1 days</source>
        <translation>Réponses des %1 derniers jours</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;S&apos;entraîner</translation>
    </message>
    <message>
        <source>Start practice</source>
        <translation>Commencer l&apos;entraînement</translation>
    </message>
    <message>
        <source>Starts a session of the cards due and new ones (Enter).</source>
        <translation>Commence une séance avec les cartes à revoir et des nouvelles (Entrée).</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>✓ Exam ready</source>
        <translation>✓ Prêt pour l&apos;examen</translation>
    </message>
    <message>
        <source>%1 % ready: exam ready.</source>
        <translation>Prêt à %1&#xa0;%&#xa0;: prêt pour l&apos;examen.</translation>
    </message>
    <message>
        <source>%1 % ready.</source>
        <translation>Prêt à %1&#xa0;%.</translation>
    </message>
    <message>
        <source>The exam is today.</source>
        <translation>L&apos;examen a lieu aujourd&apos;hui.</translation>
    </message>
    <message numerus="yes">
        <source>Days left to the exam: %n</source>
        <translation>
            <numerusform>Jours restant avant l&apos;examen&#xa0;: %n</numerusform>
            <numerusform>Jours restant avant l&apos;examen&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cards due now: %n</source>
        <translation>
            <numerusform>Cartes à revoir maintenant&#xa0;: %n</numerusform>
            <numerusform>Cartes à revoir maintenant&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New cards left today: %n</source>
        <translation>
            <numerusform>Nouvelles cartes restant aujourd&apos;hui&#xa0;: %n</numerusform>
            <numerusform>Nouvelles cartes restant aujourd&apos;hui&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The next card falls due %1.</source>
        <translation>La prochaine carte sera à revoir %1.</translation>
    </message>
    <message>
        <source>No card is waiting to fall due.</source>
        <translation>Aucune carte n&apos;attend d&apos;être à revoir.</translation>
    </message>
    <message numerus="yes">
        <source>Days practised in a row: %n</source>
        <translation>
            <numerusform>Jours d&apos;entraînement d&apos;affilée&#xa0;: %n</numerusform>
            <numerusform>Jours d&apos;entraînement d&apos;affilée&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is due in your courses and no new card is left for today. The next card falls due %1.</source>
        <translation>Rien n&apos;est à revoir dans vos cours et il ne reste aucune nouvelle carte pour aujourd&apos;hui. La prochaine carte sera à revoir %1.</translation>
    </message>
    <message>
        <source>Nothing is due in your courses and no new card is left for today.</source>
        <translation>Rien n&apos;est à revoir dans vos cours et il ne reste aucune nouvelle carte pour aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>Tick another course to practise more: %1.</source>
        <translation>Cochez un autre cours pour vous entraîner davantage&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Practise m&amp;ore</source>
        <translation>S&apos;entraîner d&apos;&amp;avance</translation>
    </message>
    <message>
        <source>Practise ahead of time</source>
        <translation>S&apos;entraîner avant l&apos;heure</translation>
    </message>
    <message>
        <source>Practise more: one card ahead of time.</source>
        <translation>S&apos;entraîner davantage&#xa0;: une carte avant qu&apos;elle soit à revoir.</translation>
    </message>
    <message numerus="yes">
        <source>Practise more: %n cards ahead of time.</source>
        <translation>
            <numerusform>S&apos;entraîner davantage&#xa0;: %n carte avant qu&apos;elle soit à revoir.</numerusform>
            <numerusform>S&apos;entraîner davantage&#xa0;: %n cartes avant qu&apos;elles soient à revoir.</numerusform>
        </translation>
    </message>
    <message>
        <source>Hoist &amp;drill…</source>
        <translation>E&amp;xercice de groupes…</translation>
    </message>
    <message>
        <source>Hoist drill</source>
        <translation>Exercice de groupes</translation>
    </message>
    <message>
        <source>%1 of %2 fluent</source>
        <translation>%1 sur %2 maîtrisés</translation>
    </message>
    <message>
        <source>Items whose every card was answered right and in time the last three times.</source>
        <translation>Les éléments dont chaque carte a reçu une réponse juste et à temps les trois dernières fois.</translation>
    </message>
    <message>
        <source>%1 of %2 items fluent.</source>
        <translation>%1 éléments maîtrisés sur %2.</translation>
    </message>
</context>
<context>
    <name>ICS2</name>
    <message>
        <source>Pennolo emblem</source>
        <translation>Emblème de Pennolo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Filet</translation>
    </message>
    <message>
        <source>A line under the title</source>
        <translation>Un trait sous le titre</translation>
    </message>
    <message>
        <source>Show the emergency codes</source>
        <translation>Afficher les codes d&apos;urgence</translation>
    </message>
    <message>
        <source>Show signals beginning with %1</source>
        <translation>Afficher les signaux commençant par %1</translation>
    </message>
    <message>
        <source>Pennolo Two-Flag Signals</source>
        <translation>Pennolo – Signaux à deux pavillons</translation>
    </message>
    <message>
        <source>Useful Two-Flag Signals</source>
        <translation>Signaux utiles à deux pavillons</translation>
    </message>
</context>
<context>
    <name>ICSHelp</name>
    <message>
        <source>Pennolo emblem</source>
        <translation>Emblème de Pennolo</translation>
    </message>
</context>
<context>
    <name>ItemCard</name>
    <message>
        <source>The flags of %1</source>
        <translation>Les pavillons de %1</translation>
    </message>
    <message>
        <source>Morse: %1  (%2)</source>
        <translation>Morse&#xa0;: %1  (%2)</translation>
    </message>
    <message>
        <source>In the International Code: %1</source>
        <translation>Dans le Code international&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>KeyTimeline</name>
    <message>
        <source>Your keying above the ideal at your speed</source>
        <translation>Votre manipulation au-dessus de l&apos;idéal à votre vitesse</translation>
    </message>
    <message numerus="yes">
        <source>%n element(s) or gap(s) far from the ideal are marked with a triangle.</source>
        <translation>
            <numerusform>%n élément ou espace loin de l&apos;idéal est marqué d&apos;un triangle.</numerusform>
            <numerusform>%n éléments ou espaces loin de l&apos;idéal sont marqués d&apos;un triangle.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keyed</source>
        <translation>Manipulé</translation>
    </message>
    <message>
        <source>Ideal</source>
        <translation>Idéal</translation>
    </message>
</context>
<context>
    <name>LampDrillWindow</name>
    <message>
        <source>Pennolo signal-lamp drill</source>
        <translation>Pennolo – exercice au projecteur</translation>
    </message>
    <message>
        <source>Signal lamp</source>
        <translation>Projecteur de signalisation</translation>
    </message>
    <message>
        <source>Flashes the groups in Morse code</source>
        <translation>Émet les groupes en code Morse par éclats</translation>
    </message>
    <message>
        <source>Choose the drill and press Start.</source>
        <translation>Choisissez l&apos;exercice et appuyez sur Commencer.</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Flashing-light exam</source>
        <translation>Examen de signalisation lumineuse</translation>
    </message>
    <message>
        <source>Practice (Morse settings)</source>
        <translation>Entraînement (réglages Morse)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Préréglage&#xa0;:</translation>
    </message>
    <message>
        <source>Speed in words a minute</source>
        <translation>Vitesse en mots par minute</translation>
    </message>
    <message>
        <source> words a minute</source>
        <translation> mots par minute</translation>
    </message>
    <message>
        <source>Spee&amp;d:</source>
        <translation>&amp;Vitesse&#xa0;:</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caractères</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettres</translation>
    </message>
    <message>
        <source>Numerals</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>Letters and numerals</source>
        <translation>Lettres et chiffres</translation>
    </message>
    <message>
        <source>C&amp;haracters:</source>
        <translation>Ca&amp;ractères&#xa0;:</translation>
    </message>
    <message>
        <source>Light &amp;only, no sound</source>
        <translation>&amp;Lumière seule, sans son</translation>
    </message>
    <message>
        <source>Light only, no sound</source>
        <translation>Lumière seule, sans son</translation>
    </message>
    <message>
        <source>Groups in the drill</source>
        <translation>Groupes de l&apos;exercice</translation>
    </message>
    <message>
        <source>&amp;Groups:</source>
        <translation>&amp;Groupes&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Commencer</translation>
    </message>
    <message>
        <source>Start the drill</source>
        <translation>Commencer l&apos;exercice</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>Stop the drill</source>
        <translation>Arrêter l&apos;exercice</translation>
    </message>
    <message>
        <source>Drill status</source>
        <translation>État de l&apos;exercice</translation>
    </message>
    <message>
        <source>&amp;Your reading:</source>
        <translation>Votre lect&amp;ure&#xa0;:</translation>
    </message>
    <message>
        <source>Your reading of the group</source>
        <translation>Votre lecture du groupe</translation>
    </message>
    <message>
        <source>Result of the last group</source>
        <translation>Résultat du dernier groupe</translation>
    </message>
    <message>
        <source>This d&amp;rill:</source>
        <translation>Cet exerc&amp;ice&#xa0;:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Groups of this drill</source>
        <translation>Groupes de cet exercice</translation>
    </message>
    <message>
        <source>Score of the drill</source>
        <translation>Score de l&apos;exercice</translation>
    </message>
    <message>
        <source>&amp;Last drills:</source>
        <translation>&amp;Derniers exercices&#xa0;:</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Most missed</source>
        <translation>Les plus manqués</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Last drills</source>
        <translation>Derniers exercices</translation>
    </message>
    <message>
        <source>Group %1 of %2: watch the lamp.</source>
        <translation>Groupe %1 sur %2&#xa0;: regardez le projecteur.</translation>
    </message>
    <message>
        <source>Group %1 was interrupted by other Morse; it is sent again.</source>
        <translation>Le groupe %1 a été interrompu par un autre Morse&#xa0;; il est émis de nouveau.</translation>
    </message>
    <message>
        <source>Group %1 of %2: type what you read and press Enter.</source>
        <translation>Groupe %1 sur %2&#xa0;: saisissez ce que vous lisez et appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>Group %1 of %2: wait until the lamp has sent the whole group.</source>
        <translation>Groupe %1 sur %2&#xa0;: attendez que le projecteur ait émis tout le groupe.</translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation>(rien)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Sent %1   You typed %2   %3 right</source>
        <translation>Émis %1   Saisi %2   %3 justes</translation>
    </message>
    <message>
        <source>Group %1: sent %2, you typed %3, %4 right</source>
        <translation>Groupe %1&#xa0;: émis %2, vous avez saisi %3, %4 justes</translation>
    </message>
    <message>
        <source>The result could not be kept.</source>
        <translation>Le résultat n&apos;a pas pu être conservé.</translation>
    </message>
    <message>
        <source>The result is kept only until Pennolo ends.</source>
        <translation>Le résultat n&apos;est conservé que jusqu&apos;à la fermeture de Pennolo.</translation>
    </message>
    <message>
        <source>Drill over. Press Start for another.</source>
        <translation>Exercice terminé. Appuyez sur Commencer pour un autre.</translation>
    </message>
    <message>
        <source>%1 wpm</source>
        <translation>%1 mots/min</translation>
    </message>
    <message>
        <source>Light only</source>
        <translation>Lumière seule</translation>
    </message>
    <message>
        <source>Light and sound</source>
        <translation>Lumière et son</translation>
    </message>
    <message>
        <source>Watch the lamp: one group of three.</source>
        <translation>Regardez le projecteur&#xa0;: un groupe de trois.</translation>
    </message>
    <message numerus="yes">
        <source>Watch the lamp: %n groups of three.</source>
        <translation>
            <numerusform>Regardez le projecteur&#xa0;: %n groupe de trois.</numerusform>
            <numerusform>Regardez le projecteur&#xa0;: %n groupes de trois.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sent &amp;by hand (uneven lengths)</source>
        <translation>Émis à la &amp;main (durées inégales)</translation>
    </message>
    <message>
        <source>Sent by hand, with uneven lengths</source>
        <translation>Émis à la main, avec des durées inégales</translation>
    </message>
    <message>
        <source>Across the &amp;water (a far, faint lamp)</source>
        <translation>Sur l&apos;&amp;eau (un projecteur lointain et faible)</translation>
    </message>
    <message>
        <source>Across the water, a far and faint lamp</source>
        <translation>Sur l&apos;eau, un projecteur lointain et faible</translation>
    </message>
    <message>
        <source>Letter spacing: the overall speed in words a minute</source>
        <translation>Espacement des lettres&#xa0;: la vitesse d&apos;ensemble en mots par minute</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Régulier</translation>
    </message>
    <message>
        <source> words a minute overall</source>
        <translation> mots par minute en tout</translation>
    </message>
    <message>
        <source>Letter sp&amp;acing:</source>
        <translation>Espacement des lettre&amp;s&#xa0;:</translation>
    </message>
    <message>
        <source>Exam number</source>
        <translation>Numéro d&apos;examen</translation>
    </message>
    <message>
        <source>a new one</source>
        <translation>un nouveau</translation>
    </message>
    <message>
        <source>Leave it empty for a new drill or exam, or type the number of an earlier result to send the same again.</source>
        <translation>Laissez vide pour un nouvel exercice ou examen, ou tapez le numéro d&apos;un résultat précédent pour émettre le même à nouveau.</translation>
    </message>
    <message>
        <source>E&amp;xam number:</source>
        <translation>Numéro d&apos;e&amp;xamen&#xa0;:</translation>
    </message>
    <message>
        <source>Press Enter to start the exam.</source>
        <translation>Appuyez sur Entrée pour commencer l&apos;examen.</translation>
    </message>
    <message>
        <source>Exam stopped; it is not kept. Press Start for another.</source>
        <translation>Examen arrêté&#xa0;; il n&apos;est pas conservé. Appuyez sur Démarrer pour un autre.</translation>
    </message>
    <message>
        <source>Exam %1: read the lamp and type each part as it is sent; DE, AR and YU are not typed.</source>
        <translation>Examen %1&#xa0;: lisez le projecteur et tapez chaque partie à mesure qu&apos;elle est émise&#xa0;; DE, AR et YU ne se tapent pas.</translation>
    </message>
    <message>
        <source>The lamp has finished. Choose the meaning of each code group, then press Finish.</source>
        <translation>Le projecteur a fini. Choisissez la signification de chaque groupe codé, puis appuyez sur Terminer.</translation>
    </message>
    <message>
        <source>Exam %1 passed with %2 of %3 points: %4 of %5 for the groups, %6 of %7 for the meanings.</source>
        <translation>Examen %1 réussi avec %2 points sur %3&#xa0;: %4 sur %5 pour les groupes, %6 sur %7 pour les significations.</translation>
    </message>
    <message>
        <source>Exam %1 not passed: %2 of %3 points, %4 of %5 for the groups and %6 of %7 for the meanings; %8 points pass.</source>
        <translation>Examen %1 non réussi&#xa0;: %2 points sur %3, %4 sur %5 pour les groupes et %6 sur %7 pour les significations&#xa0;; il faut %8 points pour réussir.</translation>
    </message>
    <message>
        <source>Exam over: passed. Press Start for another.</source>
        <translation>Examen terminé&#xa0;: réussi. Appuyez sur Démarrer pour un autre.</translation>
    </message>
    <message>
        <source>Exam over: not passed. Press Start for another.</source>
        <translation>Examen terminé&#xa0;: non réussi. Appuyez sur Démarrer pour un autre.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n characters right at %2 words a minute.</source>
        <translation>
            <numerusform>%1 caractère juste sur %n à %2 mots par minute.</numerusform>
            <numerusform>%1 caractères justes sur %n à %2 mots par minute.</numerusform>
        </translation>
    </message>
    <message>
        <source>Missed, most often first: %1.</source>
        <translation>Manqués, les plus fréquents d&apos;abord&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Exam number %1: type it in to drill the same groups again.</source>
        <translation>Examen numéro %1&#xa0;: tapez-le pour refaire les mêmes groupes.</translation>
    </message>
    <message>
        <source>%1, by hand</source>
        <translation>%1, à la main</translation>
    </message>
    <message>
        <source>%1, across the water</source>
        <translation>%1, sur l&apos;eau</translation>
    </message>
    <message>
        <source>%1, spaced as at %2 wpm</source>
        <translation>%1, espacé comme à %2 mots/min</translation>
    </message>
    <message>
        <source>Exam %1</source>
        <translation>Examen %1</translation>
    </message>
    <message>
        <source>%1 of %2 points</source>
        <translation>%1 points sur %2</translation>
    </message>
    <message>
        <source>Exam %1 takes %2 min %3 s to send.</source>
        <translation>L&apos;envoi de l&apos;examen %1 dure %2 min %3 s.</translation>
    </message>
    <message>
        <source>Part one: DE; the identity of the sending station follows.</source>
        <translation>Première partie : DE ; l&apos;identité de la station émettrice suit.</translation>
    </message>
    <message>
        <source>Part one: the identity of the sending station.</source>
        <translation>Première partie : l&apos;identité de la station émettrice.</translation>
    </message>
    <message>
        <source>Part one: group %1 of %2, sent the first time.</source>
        <translation>Première partie : groupe %1 sur %2, première émission.</translation>
    </message>
    <message>
        <source>Part one: group %1 of %2, sent again.</source>
        <translation>Première partie : groupe %1 sur %2, émis une seconde fois.</translation>
    </message>
    <message>
        <source>Part one ends: AR.</source>
        <translation>Fin de la première partie : AR.</translation>
    </message>
    <message>
        <source>Part two: YU; the code groups follow.</source>
        <translation>Deuxième partie : YU ; les groupes codés suivent.</translation>
    </message>
    <message>
        <source>Part two: code group %1 of %2.</source>
        <translation>Deuxième partie : groupe codé %1 sur %2.</translation>
    </message>
    <message>
        <source>Stop the exam</source>
        <translation>Arrêter l&apos;examen</translation>
    </message>
    <message>
        <source>Stop the exam? The lamp stops, and your answers are not kept.</source>
        <translation>Arrêter l&apos;examen ? Le projecteur cesse d&apos;émettre et vos réponses ne sont pas conservées.</translation>
    </message>
    <message>
        <source>&amp;Stop the exam</source>
        <translation>&amp;Arrêter l&apos;examen</translation>
    </message>
    <message>
        <source>&amp;Go on with the exam</source>
        <translation>&amp;Poursuivre l&apos;examen</translation>
    </message>
    <message>
        <source>&amp;Stop the drill</source>
        <translation>&amp;Arrêter l&apos;exercice</translation>
    </message>
    <message>
        <source>&amp;Go on with the drill</source>
        <translation>&amp;Poursuivre l&apos;exercice</translation>
    </message>
    <message>
        <source>The flashing-light exam under way stops, and your answers are not kept.</source>
        <translation>L&apos;examen au projecteur en cours s&apos;arrête et vos réponses ne sont pas conservées.</translation>
    </message>
    <message>
        <source>Ho&amp;me</source>
        <translation>Ret&amp;our à l&apos;accueil</translation>
    </message>
    <message numerus="yes">
        <source>%n of the answers could not be kept.</source>
        <translation>
            <numerusform>%n réponse n&apos;a pas pu être conservée.</numerusform>
            <numerusform>%n réponses n&apos;ont pas pu être conservées.</numerusform>
        </translation>
    </message>
    <message>
        <source>This answer could not be kept. %1</source>
        <translation>Cette réponse n&apos;a pas pu être conservée. %1</translation>
    </message>
    <message>
        <source>Drill stopped. The groups you read stay in your progress, but the drill is not listed among the last drills. Press Start for another.</source>
        <translation>Exercice arrêté. Les groupes que vous avez lus restent dans vos progrès, mais l&apos;exercice ne figure pas parmi les derniers exercices. Appuyez sur Commencer pour un autre.</translation>
    </message>
    <message>
        <source>The drill under way stops. The groups read so far stay in your progress, but the drill is not listed among the last drills.</source>
        <translation>L&apos;exercice en cours s&apos;arrête. Les groupes lus jusqu&apos;ici restent dans vos progrès, mais l&apos;exercice ne figure pas parmi les derniers exercices.</translation>
    </message>
    <message>
        <source>Stop the drill? The lamp stops; the groups read so far stay in your progress, but the drill is not listed among the last drills.</source>
        <translation>Arrêter l&apos;exercice&#xa0;? Le projecteur cesse d&apos;émettre&#xa0;; les groupes déjà lus restent dans vos progrès, mais l&apos;exercice ne figure pas parmi les derniers exercices.</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Groupe %1</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>P&amp;ractice…</source>
        <translation>&amp;Entraînement…</translation>
    </message>
    <message>
        <source>Print &amp;flashcards…</source>
        <translation>Imprimer les &amp;cartes…</translation>
    </message>
    <message>
        <source>&amp;Morse settings…</source>
        <translation>Réglages &amp;Morse…</translation>
    </message>
    <message>
        <source>pennolo: %1</source>
        <translation>pennolo&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Hoists…</source>
        <translation>&amp;Groupes de pavillons…</translation>
    </message>
    <message>
        <source>Hoists and substitutes</source>
        <translation>Groupes et substituts</translation>
    </message>
    <message>
        <source>Hoi&amp;sts…</source>
        <translation>Groupes de pa&amp;villons…</translation>
    </message>
    <message>
        <source>Hoist &amp;drill…</source>
        <translation>E&amp;xercice de groupes…</translation>
    </message>
    <message>
        <source>G&amp;uide</source>
        <translation>G&amp;uide</translation>
    </message>
    <message>
        <source>Pr&amp;ogress…</source>
        <translation>Pr&amp;ogrès…</translation>
    </message>
    <message>
        <source>Send with the &amp;key…</source>
        <translation>Manipu&amp;ler au manipulateur…</translation>
    </message>
    <message>
        <source>Send Morse by light</source>
        <translation>Transmettre le morse par signaux lumineux</translation>
    </message>
</context>
<context>
    <name>MMFlags</name>
    <message>
        <source>The chosen flag</source>
        <translation>Le pavillon choisi</translation>
    </message>
    <message>
        <source>Exit button outline</source>
        <translation>Contour du bouton Quitter</translation>
    </message>
    <message>
        <source>A square around the exit button</source>
        <translation>Un carré autour du bouton Quitter</translation>
    </message>
    <message>
        <source>Pennolo menu</source>
        <translation>Menu de Pennolo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Two-flag signals</source>
        <translation>Signaux à &amp;deux pavillons</translation>
    </message>
    <message>
        <source>&amp;Play the Morse again</source>
        <translation>&amp;Rejouer le Morse</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>International Code of Signals</source>
        <translation>Code international de signaux</translation>
    </message>
    <message>
        <source>Special meanings</source>
        <translation>Significations particulières</translation>
    </message>
    <message>
        <source>Morse code</source>
        <translation>Code Morse</translation>
    </message>
    <message>
        <source>Lamp: play the Morse again</source>
        <translation>Projecteur&#xa0;: rejouer le Morse</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Two-flag signals</source>
        <translation>Signaux à deux pavillons</translation>
    </message>
    <message>
        <source>Play the Morse again</source>
        <translation>Rejouer le Morse</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>The picture %1 could not be read: %2.</source>
        <translation>L&apos;image %1 n&apos;a pas pu être lue&#xa0;: %2.</translation>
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
        <translation>%1&#xa0;: pas encore travaillé</translation>
    </message>
    <message>
        <source>%1: not in your courses</source>
        <translation>%1&#xa0;: hors de vos cours</translation>
    </message>
    <message>
        <source>%1: %2% ready by %3</source>
        <translation>%1&#xa0;: prêt à %2&#xa0;% d&apos;ici %3</translation>
    </message>
    <message>
        <source>%1: not practised yet.</source>
        <translation>%1&#xa0;: pas encore travaillé.</translation>
    </message>
    <message>
        <source>%1: not in your courses.</source>
        <translation>%1&#xa0;: hors de vos cours.</translation>
    </message>
    <message>
        <source>%1: 1 answer, %2 right.</source>
        <translation>%1&#xa0;: 1 réponse, %2 juste.</translation>
    </message>
    <message>
        <source>%1: %2 answers, %3 right.</source>
        <translation>%1&#xa0;: %2 réponses, %3 justes.</translation>
    </message>
    <message>
        <source>The last was right, %1.</source>
        <translation>La dernière était juste, %1.</translation>
    </message>
    <message>
        <source>The last was wrong, %1.</source>
        <translation>La dernière était fausse, %1.</translation>
    </message>
    <message>
        <source>Stability %1 days.</source>
        <translation>Stabilité&#xa0;: %1 jours.</translation>
    </message>
    <message>
        <source>Next due %1.</source>
        <translation>À revoir ensuite %1.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>Fluent: the last answers took %1.</source>
        <translation>Maîtrisé&#xa0;: les dernières réponses ont pris %1.</translation>
    </message>
    <message>
        <source>The last answers took %1.</source>
        <translation>Les dernières réponses ont pris %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Race signal %1</source>
        <translation>Signal de course %1</translation>
    </message>
</context>
<context>
    <name>MasteryLegend</name>
    <message>
        <source>not practised</source>
        <translation>pas travaillé</translation>
    </message>
    <message>
        <source>Ready:</source>
        <translation>Prêt&#xa0;:</translation>
    </message>
    <message>
        <source>Legend: how ready you are, from red for %1 to green for %2; grey for %3 or not in your courses</source>
        <translation>Légende&#xa0;: votre préparation, du rouge pour %1 au vert pour %2&#xa0;; gris pour %3 ou hors de vos cours</translation>
    </message>
</context>
<context>
    <name>MorseSettingsDialog</name>
    <message>
        <source>Morse settings</source>
        <translation>Réglages Morse</translation>
    </message>
    <message>
        <source>Play as &amp;recorded</source>
        <translation>Jouer tel qu&apos;&amp;enregistré</translation>
    </message>
    <message>
        <source>Play as recorded</source>
        <translation>Jouer tel qu&apos;enregistré</translation>
    </message>
    <message>
        <source>The program&apos;s own sound files at their own speed and pitch</source>
        <translation>Les fichiers sonores du programme, à leur propre vitesse et hauteur</translation>
    </message>
    <message>
        <source>Character speed</source>
        <translation>Vitesse des caractères</translation>
    </message>
    <message>
        <source> words a minute</source>
        <translation> mots par minute</translation>
    </message>
    <message>
        <source>Effective speed</source>
        <translation>Vitesse effective</translation>
    </message>
    <message>
        <source>Below the character speed, the gaps between characters and words grow</source>
        <translation>En dessous de la vitesse des caractères, les intervalles entre caractères et entre mots s&apos;allongent</translation>
    </message>
    <message>
        <source>Tone pitch</source>
        <translation>Hauteur du son</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Volume in percent</source>
        <translation>Volume en pour cent</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>Ess&amp;ayer</translation>
    </message>
    <message>
        <source>Test: play PARIS</source>
        <translation>Essai&#xa0;: jouer PARIS</translation>
    </message>
    <message>
        <source>Plays &quot;PARIS&quot; at these settings</source>
        <translation>Joue «&#xa0;PARIS&#xa0;» avec ces réglages</translation>
    </message>
    <message>
        <source>&amp;Character speed:</source>
        <translation>Vitesse des &amp;caractères&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Effective speed:</source>
        <translation>Vitesse e&amp;ffective&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Pitch:</source>
        <translation>&amp;Hauteur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Volume&#xa0;:</translation>
    </message>
    <message>
        <source>Dialog buttons</source>
        <translation>Boutons de la boîte de dialogue</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>PairList</name>
    <message>
        <source>Pairs of flags to tell apart</source>
        <translation>Paires de pavillons à distinguer</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>often mixed up by learners</source>
        <translation>souvent confondus par les élèves</translation>
    </message>
    <message>
        <source>retired: told apart</source>
        <translation>retirée&#xa0;: distinguée</translation>
    </message>
    <message>
        <source>live</source>
        <translation>à travailler</translation>
    </message>
    <message>
        <source>%1: %2; %3; %4.</source>
        <translation>%1&#xa0;: %2&#xa0;; %3&#xa0;; %4.</translation>
    </message>
    <message>
        <source>No pairs to tell apart.</source>
        <translation>Aucune paire à distinguer.</translation>
    </message>
    <message>
        <source>Practise this pair</source>
        <translation>S&apos;entraîner sur cette paire</translation>
    </message>
    <message>
        <source>Practise %1 and %2</source>
        <translation>S&apos;entraîner sur %1 et %2</translation>
    </message>
    <message>
        <source>mixed up once in the last 30 days</source>
        <translation>confondus une fois ces 30 derniers jours</translation>
    </message>
    <message numerus="yes">
        <source>mixed up %n times in the last 30 days</source>
        <translation>
            <numerusform>confondus %n fois ces 30 derniers jours</numerusform>
            <numerusform>confondus %n fois ces 30 derniers jours</numerusform>
        </translation>
    </message>
    <message>
        <source>one contrast round</source>
        <translation>une série de contraste</translation>
    </message>
    <message numerus="yes">
        <source>%n contrast rounds</source>
        <translation>
            <numerusform>%n série de contraste</numerusform>
            <numerusform>%n séries de contraste</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Pennolo practice</source>
        <translation>Pennolo – entraînement</translation>
    </message>
    <message>
        <source>Lights while the Morse code sounds</source>
        <translation>S&apos;allume pendant que le code Morse retentit</translation>
    </message>
    <message>
        <source>&amp;Practise the missed ones again</source>
        <translation>&amp;Retravailler les questions manquées</translation>
    </message>
    <message>
        <source>Practise the missed ones again</source>
        <translation>Retravailler les questions manquées</translation>
    </message>
    <message>
        <source>P&amp;rogress…</source>
        <translation>Pro&amp;grès…</translation>
    </message>
    <message>
        <source>Show progress</source>
        <translation>Afficher les progrès</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>Back to the start page</source>
        <translation>Retour à la page de départ</translation>
    </message>
    <message>
        <source>Nothing missed.</source>
        <translation>Rien de manqué.</translation>
    </message>
    <message>
        <source>Cards due by the end of tomorrow: %1</source>
        <translation>Cartes à revoir d&apos;ici la fin de demain&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Question %1 · %n to repeat</source>
        <translation>
            <numerusform>Question %1 · %n à reprendre</numerusform>
            <numerusform>Question %1 · %n à reprendre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Question %1 of %2 · %n to repeat</source>
        <translation>
            <numerusform>Question %1 sur %2 · %n à reprendre</numerusform>
            <numerusform>Question %1 sur %2 · %n à reprendre</numerusform>
        </translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Question %1 sur %2</translation>
    </message>
    <message>
        <source>⚠ This answer could not be saved, and its card keeps its schedule. %1</source>
        <translation>⚠ Cette réponse n&apos;a pas pu être enregistrée, et sa carte garde son calendrier. %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n right</source>
        <translation>
            <numerusform>%1 juste sur %n</numerusform>
            <numerusform>%1 justes sur %n</numerusform>
        </translation>
    </message>
    <message>
        <source>⚠ One of these answers could not be saved: its card keeps its schedule. %1</source>
        <translation>⚠ Une de ces réponses n&apos;a pas pu être enregistrée&#xa0;: sa carte garde son calendrier. %1</translation>
    </message>
    <message numerus="yes">
        <source>⚠ %n of these answers could not be saved: their cards keep their schedules. %1</source>
        <translation>
            <numerusform>⚠ %n de ces réponses n&apos;a pas pu être enregistrée&#xa0;: sa carte garde son calendrier. %1</numerusform>
            <numerusform>⚠ %n de ces réponses n&apos;ont pas pu être enregistrées&#xa0;: leurs cartes gardent leur calendrier. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Your &amp;answers:</source>
        <translation>&amp;Vos réponses&#xa0;:</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Courses</source>
        <translation>Cours</translation>
    </message>
    <message>
        <source>I have an e&amp;xam on</source>
        <translation>J&apos;ai un e&amp;xamen le</translation>
    </message>
    <message>
        <source>I have an exam date</source>
        <translation>J&apos;ai une date d&apos;examen</translation>
    </message>
    <message>
        <source>Exam date</source>
        <translation>Date de l&apos;examen</translation>
    </message>
    <message>
        <source>Questions per session</source>
        <translation>Questions par séance</translation>
    </message>
    <message>
        <source>New cards per day</source>
        <translation>Nouvelles cartes par jour</translation>
    </message>
    <message>
        <source>Desired retention</source>
        <translation>Rétention souhaitée</translation>
    </message>
    <message>
        <source> %</source>
        <translation>&#xa0;%</translation>
    </message>
    <message>
        <source>The share of cards you should still know when they come back. Higher means fewer cards forgotten, at the price of more reviews.</source>
        <translation>La part des cartes que vous devriez encore connaître quand elles reviennent. Plus elle est haute, moins vous oubliez de cartes, au prix de davantage de révisions.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Celle du système</translation>
    </message>
    <message>
        <source>A new language takes effect the next time Pennolo starts.</source>
        <translation>Une nouvelle langue prend effet au prochain démarrage de Pennolo.</translation>
    </message>
    <message>
        <source>&amp;Morse settings…</source>
        <translation>Réglages &amp;Morse…</translation>
    </message>
    <message>
        <source>Morse settings</source>
        <translation>Réglages Morse</translation>
    </message>
    <message>
        <source>Exam date:</source>
        <translation>Date de l&apos;examen&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Questions per session:</source>
        <translation>&amp;Questions par séance&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;New cards per day:</source>
        <translation>&amp;Nouvelles cartes par jour&#xa0;:</translation>
    </message>
    <message>
        <source>Desired &amp;retention:</source>
        <translation>&amp;Rétention souhaitée&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue&#xa0;:</translation>
    </message>
    <message>
        <source>Morse code:</source>
        <translation>Code Morse&#xa0;:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Count right but slow answers as hard</source>
        <translation>Compter les bonnes réponses lentes comme difficiles</translation>
    </message>
    <message>
        <source>A slow answer is slower than the limit for its kind of question: 3 seconds for a flag&apos;s name, 6 for a meaning. The limits grow to your own pace as you answer, and grading by time is off while a screen reader is in use.</source>
        <translation>Une réponse lente dépasse la limite de son genre de question&#xa0;: 3 secondes pour le nom d&apos;un pavillon, 6 pour une signification. Les limites s&apos;adaptent à votre propre rythme au fil des réponses, et la notation au temps est désactivée quand un lecteur d&apos;écran est actif.</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Vitesse&#xa0;:</translation>
    </message>
    <message>
        <source>Count right but slow answers as &amp;hard</source>
        <translation>Compter les bonnes réponses lentes comme &amp;difficiles</translation>
    </message>
    <message>
        <source>Key for sending Morse, besides the space bar</source>
        <translation>Touche pour manipuler le morse, en plus de la barre d&apos;espace</translation>
    </message>
    <message>
        <source>Sending Morse, this key keys as the space bar and the left mouse button on the lamp do (a hand key wired as a keyboard, for one).</source>
        <translation>Pour transmettre le morse, cette touche manipule comme la barre d&apos;espace et le bouton gauche de la souris sur le projecteur (un manipulateur branché comme un clavier, par exemple).</translation>
    </message>
    <message>
        <source>Sending &amp;key:</source>
        <translation>&amp;Touche de manipulation&#xa0;:</translation>
    </message>
    <message>
        <source>Keep progress in step through a &amp;folder…</source>
        <translation>&amp;Garder les progrès en phase par un dossier…</translation>
    </message>
    <message>
        <source>Keep progress in step through a folder</source>
        <translation>Garder les progrès en phase par un dossier</translation>
    </message>
    <message>
        <source>Other computers:</source>
        <translation>Autres ordinateurs&#xa0;:</translation>
    </message>
    <message>
        <source>My colour vision</source>
        <translation>Ma vision des couleurs</translation>
    </message>
    <message>
        <source>Typical</source>
        <translation>Habituelle</translation>
    </message>
    <message>
        <source>Red-weak or red-blind (protan)</source>
        <translation>Faible ou aveugle au rouge (protan)</translation>
    </message>
    <message>
        <source>Green-weak or green-blind (deutan)</source>
        <translation>Faible ou aveugle au vert (deutan)</translation>
    </message>
    <message>
        <source>Blue-weak or blue-blind (tritan)</source>
        <translation>Faible ou aveugle au bleu (tritan)</translation>
    </message>
    <message>
        <source>See the flags as others see them</source>
        <translation>Voir les pavillons comme d&apos;autres les voient</translation>
    </message>
    <message>
        <source>True colours</source>
        <translation>Couleurs réelles</translation>
    </message>
    <message>
        <source>As with protanopia (simulated)</source>
        <translation>Comme avec une protanopie (simulation)</translation>
    </message>
    <message>
        <source>As with deuteranopia (simulated)</source>
        <translation>Comme avec une deutéranopie (simulation)</translation>
    </message>
    <message>
        <source>As with tritanopia (simulated)</source>
        <translation>Comme avec une tritanopie (simulation)</translation>
    </message>
    <message>
        <source>Pairs of flags that look the same to you are not drilled. Seeing as others see changes the pictures of the progress window, the printed flashcards and the guide; practice always shows the true colours.</source>
        <translation>Les paires de pavillons qui se ressemblent tout à fait pour vous ne sont pas travaillées. Voir comme d&apos;autres voient change les images de la fenêtre des progrès, des cartes imprimées et du guide&#xa0;; l&apos;entraînement montre toujours les couleurs réelles.</translation>
    </message>
    <message>
        <source>My colour &amp;vision:</source>
        <translation>Ma &amp;vision des couleurs&#xa0;:</translation>
    </message>
    <message>
        <source>See flags a&amp;s:</source>
        <translation>Voir les pavillons &amp;comme&#xa0;:</translation>
    </message>
    <message>
        <source>Show flags as they are really s&amp;een</source>
        <translation>&amp;Afficher les pavillons tels qu&apos;on les voit réellement</translation>
    </message>
    <message>
        <source>Show flags as they are really seen</source>
        <translation>Afficher les pavillons tels qu&apos;on les voit réellement</translation>
    </message>
    <message>
        <source>In practice, a flag asked about is then shown flying in the wind, from the other side, far away, against the light or at dusk, as a signaller sees it.</source>
        <translation>À l&apos;entraînement, le pavillon d&apos;une question est alors montré flottant au vent, vu de l&apos;autre côté, au loin, à contre-jour ou au crépuscule, comme le voit un signaleur.</translation>
    </message>
    <message>
        <source>Pictures:</source>
        <translation>Images&#xa0;:</translation>
    </message>
</context>
<context>
    <name>PrintCardsDialog</name>
    <message>
        <source>Print Flashcards</source>
        <translation>Imprimer les cartes</translation>
    </message>
    <message>
        <source>Print flashcards</source>
        <translation>Imprimer les cartes</translation>
    </message>
    <message>
        <source>Cards to print</source>
        <translation>Cartes à imprimer</translation>
    </message>
    <message>
        <source>The forty flags and pennants</source>
        <translation>Les quarante pavillons et flammes</translation>
    </message>
    <message>
        <source>The %1 two-flag signals</source>
        <translation>Les %1 signaux à deux pavillons</translation>
    </message>
    <message>
        <source>Both flags and signals</source>
        <translation>Pavillons et signaux</translation>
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
        <translation>Lettre US</translation>
    </message>
    <message>
        <source>Cards per page</source>
        <translation>Cartes par page</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 cartes</translation>
    </message>
    <message>
        <source>&amp;Cards:</source>
        <translation>&amp;Cartes&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier&#xa0;:</translation>
    </message>
    <message>
        <source>Fronts come on odd pages and backs on even pages: print on both sides, flipping on the long edge, and cut along the marks.</source>
        <translation>Les recto sont sur les pages impaires et les verso sur les pages paires&#xa0;: imprimez en recto verso, retournement sur le bord long, puis découpez le long des repères.</translation>
    </message>
    <message>
        <source>How to print</source>
        <translation>Comment imprimer</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>&amp;Save as PDF…</source>
        <translation>Enregistrer en P&amp;DF…</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save Flashcards as PDF</source>
        <translation>Enregistrer les cartes en PDF</translation>
    </message>
    <message>
        <source>pennolo-flashcards.pdf</source>
        <translation>pennolo-cartes.pdf</translation>
    </message>
    <message>
        <source>The flashcards could not be sent to the printer %1.</source>
        <translation>Les cartes n&apos;ont pas pu être envoyées à l&apos;imprimante %1.</translation>
    </message>
    <message>
        <source>Cards per pa&amp;ge:</source>
        <translation>Cartes par pa&amp;ge&#xa0;:</translation>
    </message>
    <message>
        <source>As Preferences ask, the fronts are printed as seen with protanopia (simulated), and each page says so.</source>
        <translation>Comme le demandent les Préférences, les recto sont imprimés tels qu&apos;on les voit avec une protanopie (simulation), et chaque page l&apos;indique.</translation>
    </message>
    <message>
        <source>As Preferences ask, the fronts are printed as seen with deuteranopia (simulated), and each page says so.</source>
        <translation>Comme le demandent les Préférences, les recto sont imprimés tels qu&apos;on les voit avec une deutéranopie (simulation), et chaque page l&apos;indique.</translation>
    </message>
    <message>
        <source>As Preferences ask, the fronts are printed as seen with tritanopia (simulated), and each page says so.</source>
        <translation>Comme le demandent les Préférences, les recto sont imprimés tels qu&apos;on les voit avec une tritanopie (simulation), et chaque page l&apos;indique.</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Pennolo progress</source>
        <translation>Pennolo – progrès</translation>
    </message>
    <message>
        <source>Details of the flag under the mouse or the focus</source>
        <translation>Détails du pavillon sous la souris ou sous le focus</translation>
    </message>
    <message>
        <source>Point at a flag or move to it with the arrow keys to see its figures; click it or press Enter to see it in the main window.</source>
        <translation>Pointez un pavillon ou allez-y avec les flèches pour voir ses chiffres&#xa0;; cliquez dessus ou appuyez sur Entrée pour le voir dans la fenêtre principale.</translation>
    </message>
    <message>
        <source>&amp;Export progress…</source>
        <translation>&amp;Exporter les progrès…</translation>
    </message>
    <message>
        <source>Export progress as CSV files</source>
        <translation>Exporter les progrès en fichiers CSV</translation>
    </message>
    <message>
        <source>&amp;Reset progress…</source>
        <translation>&amp;Réinitialiser les progrès…</translation>
    </message>
    <message>
        <source>Reset progress</source>
        <translation>Réinitialiser les progrès</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Pavillons</translation>
    </message>
    <message>
        <source>Two-flag signals</source>
        <translation>Signaux à deux pavillons</translation>
    </message>
    <message>
        <source>Due now:</source>
        <translation>À revoir maintenant&#xa0;:</translation>
    </message>
    <message>
        <source>Due by the end of tomorrow:</source>
        <translation>À revoir d&apos;ici la fin de demain&#xa0;:</translation>
    </message>
    <message>
        <source>Due within seven days:</source>
        <translation>À revoir dans les sept jours&#xa0;:</translation>
    </message>
    <message>
        <source>Learnt:</source>
        <translation>Apprises&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Practise these flags</source>
        <translation>&amp;Travailler ces pavillons</translation>
    </message>
    <message>
        <source>Practise the flags most often mixed up</source>
        <translation>Travailler les pavillons les plus souvent confondus</translation>
    </message>
    <message>
        <source>The last signal-lamp drills</source>
        <translation>Les derniers exercices au projecteur</translation>
    </message>
    <message>
        <source>%1 of %2 cards</source>
        <translation>%1 cartes sur %2</translation>
    </message>
    <message>
        <source>%1: %2 of %3 right (%4%)</source>
        <translation>%1&#xa0;: %2 sur %3 justes (%4&#xa0;%)</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>Aucune réponse pour l&apos;instant.</translation>
    </message>
    <message>
        <source>%1: %2 of %3 right at %4 wpm, %5</source>
        <translation>%1&#xa0;: %2 sur %3 justes à %4 mots/min, %5</translation>
    </message>
    <message>
        <source>light only</source>
        <translation>lumière seule</translation>
    </message>
    <message>
        <source>light and sound</source>
        <translation>lumière et son</translation>
    </message>
    <message>
        <source>No drills yet.</source>
        <translation>Aucun exercice pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Export progress to a folder</source>
        <translation>Exporter les progrès dans un dossier</translation>
    </message>
    <message>
        <source>Progress exported</source>
        <translation>Progrès exportés</translation>
    </message>
    <message>
        <source>cards.csv and reviews.csv are in %1.</source>
        <translation>cards.csv et reviews.csv sont dans %1.</translation>
    </message>
    <message>
        <source>Progress not exported</source>
        <translation>Progrès non exportés</translation>
    </message>
    <message>
        <source>Start afresh, as if no flag had ever been practised? The old progress file is kept beside the new one.</source>
        <translation>Repartir de zéro, comme si aucun pavillon n&apos;avait jamais été travaillé&#xa0;? L&apos;ancien fichier de progrès est conservé à côté du nouveau.</translation>
    </message>
    <message>
        <source>Progress not reset</source>
        <translation>Progrès non réinitialisés</translation>
    </message>
    <message>
        <source>Progress reset</source>
        <translation>Progrès réinitialisés</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Flags, by how ready you are for each</source>
        <translation>Les pavillons, selon votre préparation pour chacun</translation>
    </message>
    <message>
        <source>Two-flag signals, by how ready you are for each</source>
        <translation>Les signaux à deux pavillons, selon votre préparation pour chacun</translation>
    </message>
    <message>
        <source>Right answers in the last %1 days:</source>
        <translation>Réponses justes des %1 derniers jours&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Answers per day</source>
        <translation>Ré&amp;ponses par jour</translation>
    </message>
    <message>
        <source>&amp;Mixed up</source>
        <translation>C&amp;onfusions</translation>
    </message>
    <message>
        <source>&amp;Lamp drills</source>
        <translation>E&amp;xercices au projecteur</translation>
    </message>
    <message>
        <source>Share right per rule of the hoist</source>
        <translation>Part de réponses justes par règle de composition</translation>
    </message>
    <message>
        <source>The last answers of the hoist drills</source>
        <translation>Les dernières réponses des exercices de groupes</translation>
    </message>
    <message>
        <source>&amp;Hoist drills</source>
        <translation>Exercices de &amp;groupes</translation>
    </message>
    <message>
        <source>Ready: %1% of your courses&apos; cards would be answered right by %2.</source>
        <translation>Préparation&#xa0;: %1&#xa0;% des cartes de vos cours auraient une réponse juste d&apos;ici %2.</translation>
    </message>
    <message>
        <source>%1: flashing-light exam %2, %3 of %4 points (%5 for the groups, %6 for the meanings) at %7 wpm, %8</source>
        <translation>%1&#xa0;: examen de signalisation lumineuse %2, %3 points sur %4 (%5 pour les groupes, %6 pour les significations) à %7 mots/min, %8</translation>
    </message>
    <message>
        <source>%1, sent by hand</source>
        <translation>%1, émis à la main</translation>
    </message>
    <message>
        <source>%1, across the water</source>
        <translation>%1, sur l&apos;eau</translation>
    </message>
    <message>
        <source>%1, letters spaced as at %2 wpm</source>
        <translation>%1, lettres espacées comme à %2 mots/min</translation>
    </message>
    <message>
        <source>%1; most missed %2</source>
        <translation>%1&#xa0;; les plus manqués&#xa0;: %2</translation>
    </message>
    <message>
        <source>First substitute: %1 of %2 right (%3%)</source>
        <translation>Premier substitut&#xa0;: réussi %1 fois sur %2 (%3&#xa0;%)</translation>
    </message>
    <message>
        <source>Second substitute: %1 of %2 right (%3%)</source>
        <translation>Deuxième substitut&#xa0;: réussi %1 fois sur %2 (%3&#xa0;%)</translation>
    </message>
    <message>
        <source>Third substitute: %1 of %2 right (%3%)</source>
        <translation>Troisième substitut&#xa0;: réussi %1 fois sur %2 (%3&#xa0;%)</translation>
    </message>
    <message>
        <source>Decimal point: %1 of %2 right (%3%)</source>
        <translation>Virgule décimale&#xa0;: réussie %1 fois sur %2 (%3&#xa0;%)</translation>
    </message>
    <message>
        <source>No answers that needed a substitute or a decimal point yet.</source>
        <translation>Pas encore de réponse demandant un substitut ou une virgule décimale.</translation>
    </message>
    <message>
        <source>%1 Make the hoist of %2: %3</source>
        <translation>%1 Composer le groupe pour %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 Read the hoist of %2: %3</source>
        <translation>%1 Lire le groupe de %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>No hoist drills yet.</source>
        <translation>Pas encore d&apos;exercice de groupes.</translation>
    </message>
    <message>
        <source>Replace the earlier export?</source>
        <translation>Remplacer l&apos;exportation précédente&#xa0;?</translation>
    </message>
    <message>
        <source>%1 already holds an export (%2). Replace it with the progress of now?</source>
        <translation>%1 contient déjà une exportation (%2). La remplacer par les progrès actuels&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>Progress starts afresh. There was no progress file to keep.</source>
        <translation>Les progrès repartent de zéro. Il n&apos;y avait aucun fichier de progrès à conserver.</translation>
    </message>
    <message>
        <source>Progress starts afresh. The old progress is kept in %1.</source>
        <translation>Les progrès repartent de zéro. Les anciens progrès sont conservés dans %1.</translation>
    </message>
    <message>
        <source>Car&amp;ds</source>
        <translation>&amp;Cartes</translation>
    </message>
    <message>
        <source>Hoists made</source>
        <translation>Groupes composés</translation>
    </message>
    <message>
        <source>Hoists read</source>
        <translation>Groupes lus</translation>
    </message>
    <message>
        <source>Groups read from the lamp</source>
        <translation>Groupes lus au projecteur</translation>
    </message>
    <message>
        <source>Groups typed</source>
        <translation>Groupes tapés</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>Mémorisation</translation>
    </message>
    <message>
        <source>How likely you are to answer each right by the horizon.</source>
        <translation>La probabilité de répondre juste à chacun à l&apos;horizon.</translation>
    </message>
    <message>
        <source>Fluency</source>
        <translation>Aisance</translation>
    </message>
    <message>
        <source>Whether you answered each right and in time the last three times.</source>
        <translation>Si vous avez répondu juste et à temps à chacun les trois dernières fois.</translation>
    </message>
    <message>
        <source>Green: fluent. Orange: practised, not yet fluent. Grey: not practised yet.</source>
        <translation>Vert&#xa0;: maîtrisé. Orange&#xa0;: pratiqué, pas encore maîtrisé. Gris&#xa0;: pas encore pratiqué.</translation>
    </message>
    <message>
        <source>T&amp;int by:</source>
        <translation>Te&amp;inte selon&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Sending</source>
        <translation>Ma&amp;nipulation</translation>
    </message>
    <message>
        <source>Texts sent with the key</source>
        <translation>Textes transmis au manipulateur</translation>
    </message>
    <message>
        <source>The flags are shown as seen with protanopia (simulated).</source>
        <translation>Les pavillons sont montrés tels qu&apos;on les voit avec une protanopie (simulation).</translation>
    </message>
    <message>
        <source>The flags are shown as seen with deuteranopia (simulated).</source>
        <translation>Les pavillons sont montrés tels qu&apos;on les voit avec une deutéranopie (simulation).</translation>
    </message>
    <message>
        <source>The flags are shown as seen with tritanopia (simulated).</source>
        <translation>Les pavillons sont montrés tels qu&apos;on les voit avec une tritanopie (simulation).</translation>
    </message>
    <message>
        <source>Contrast round on the &amp;top pairs</source>
        <translation>Série de contraste sur les premières p&amp;aires</translation>
    </message>
    <message>
        <source>A contrast round on the live pairs mixed up most</source>
        <translation>Une série de contraste sur les paires à travailler les plus confondues</translation>
    </message>
    <message>
        <source>Race signals</source>
        <translation>Signaux de course</translation>
    </message>
    <message>
        <source>Race signals by their kind, by how ready you are for each</source>
        <translation>Les signaux de course par catégorie, selon votre préparation pour chacun</translation>
    </message>
    <message>
        <source>The last start-sequence drills</source>
        <translation>Les derniers exercices de procédure de départ</translation>
    </message>
    <message>
        <source>Start se&amp;quences</source>
        <translation>Procé&amp;dures de départ</translation>
    </message>
    <message>
        <source>%1: %2 of %3 questions right</source>
        <translation>%1&#xa0;: %2 bonnes réponses sur %3</translation>
    </message>
    <message>
        <source>No start sequences yet.</source>
        <translation>Aucune procédure de départ pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Flags and hoists named at a glance</source>
        <translation>Pavillons et groupes nommés d&apos;un coup d&apos;œil</translation>
    </message>
    <message>
        <source>&amp;Flash rounds</source>
        <translation>&amp;Séries éclair</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>QuestionView</name>
    <message>
        <source>The flags asked about</source>
        <translation>Les pavillons de la question</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Signal lamp</source>
        <translation>Projecteur de signalisation</translation>
    </message>
    <message>
        <source>&amp;Play again</source>
        <translation>&amp;Rejouer</translation>
    </message>
    <message>
        <source>Play the Morse again</source>
        <translation>Rejouer le Morse</translation>
    </message>
    <message>
        <source>Type the flag&apos;s key: a letter, a digit, or , . / for the substitutes and # for the code pennant.</source>
        <translation>Tapez la touche du pavillon&#xa0;: une lettre, un chiffre, ou , . / pour les substituts et # pour la flamme du Code.</translation>
    </message>
    <message>
        <source>What is this flag called?</source>
        <translation>Comment s&apos;appelle ce pavillon&#xa0;?</translation>
    </message>
    <message>
        <source>Which flag is this?</source>
        <translation>Quel est ce pavillon&#xa0;?</translation>
    </message>
    <message>
        <source>What does this flag mean when it is flown alone?</source>
        <translation>Que signifie ce pavillon hissé seul&#xa0;?</translation>
    </message>
    <message>
        <source>Which flag, flown alone, means this?</source>
        <translation>Quel pavillon, hissé seul, signifie ceci&#xa0;?</translation>
    </message>
    <message>
        <source>Which flag has this Morse code?</source>
        <translation>Quel pavillon a ce code Morse&#xa0;?</translation>
    </message>
    <message>
        <source>What does this hoist signal?</source>
        <translation>Que signale ce groupe de pavillons&#xa0;?</translation>
    </message>
    <message>
        <source>Which hoist signals this?</source>
        <translation>Quel groupe de pavillons signale ceci&#xa0;?</translation>
    </message>
    <message>
        <source>Choice %1</source>
        <translation>Choix %1</translation>
    </message>
    <message>
        <source>Choice %1: %2</source>
        <translation>Choix %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Right answer, %1</source>
        <translation>Bonne réponse, %1</translation>
    </message>
    <message>
        <source>Your answer, %1</source>
        <translation>Votre réponse, %1</translation>
    </message>
    <message>
        <source>Which letter or digit does the lamp send?</source>
        <translation>Quelle lettre ou quel chiffre le projecteur émet-il&#xa0;?</translation>
    </message>
    <message>
        <source>What does the letter the lamp sends mean as a single-letter signal?</source>
        <translation>Que signifie, en signal à une lettre, la lettre que le projecteur émet&#xa0;?</translation>
    </message>
    <message>
        <source>What does the race committee mean by this signal?</source>
        <translation>Que signifie ce signal du comité de course&#xa0;?</translation>
    </message>
    <message>
        <source>Which signal does the race committee make for this?</source>
        <translation>Quel signal le comité de course envoie-t-il pour cela&#xa0;?</translation>
    </message>
    <message>
        <source>Which sounds go with this signal when it is displayed and when it is removed?</source>
        <translation>Quels signaux sonores accompagnent ce signal quand il est envoyé et quand il est affalé&#xa0;?</translation>
    </message>
    <message>
        <source>At a race, what does this flag mean?</source>
        <translation>En course, que signifie ce pavillon&#xa0;?</translation>
    </message>
    <message>
        <source>In the International Code, what does this flag mean when it is flown alone?</source>
        <translation>Dans le Code international, que signifie ce pavillon hissé seul&#xa0;?</translation>
    </message>
</context>
<context>
    <name>ResultTable</name>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Votre réponse</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Every question with your answer and the right one</source>
        <translation>Chaque question avec votre réponse et la bonne</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>not answered</source>
        <translation>sans réponse</translation>
    </message>
    <message>
        <source>✓ Right</source>
        <translation>✓ Juste</translation>
    </message>
    <message>
        <source>✗ Wrong</source>
        <translation>✗ Faux</translation>
    </message>
    <message>
        <source>✗ Not answered</source>
        <translation>✗ Sans réponse</translation>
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
        <translation>Les derniers textes transmis au manipulateur, avec les mesures de la manipulation</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Demandé</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lu</translation>
    </message>
    <message>
        <source>Words a minute</source>
        <translation>Mots par minute</translation>
    </message>
    <message>
        <source>Dah to dit</source>
        <translation>Trait sur point</translation>
    </message>
    <message>
        <source>Letter spacing (dits)</source>
        <translation>Espace entre lettres (points)</translation>
    </message>
    <message>
        <source>Dits vary (%)</source>
        <translation>Écart des points (%)</translation>
    </message>
    <message>
        <source>Dahs vary (%)</source>
        <translation>Écart des traits (%)</translation>
    </message>
    <message>
        <source>Nothing sent yet.</source>
        <translation>Rien de transmis pour l&apos;instant.</translation>
    </message>
</context>
<context>
    <name>SendingPage</name>
    <message>
        <source>What to send</source>
        <translation>Ce qu&apos;il faut transmettre</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Signal lamp: hold the left mouse button on it to key</source>
        <translation>Projecteur de signalisation&#xa0;: maintenez le bouton gauche de la souris dessus pour manipuler</translation>
    </message>
    <message>
        <source>Single letters and figures</source>
        <translation>Lettres et chiffres seuls</translation>
    </message>
    <message>
        <source>Groups of five characters</source>
        <translation>Groupes de cinq caractères</translation>
    </message>
    <message>
        <source>Procedure signals</source>
        <translation>Signaux de procédure</translation>
    </message>
    <message>
        <source>Sending test</source>
        <translation>Épreuve de transmission</translation>
    </message>
    <message>
        <source> words a minute</source>
        <translation> mots par minute</translation>
    </message>
    <message>
        <source>Speed asked for</source>
        <translation>Vitesse demandée</translation>
    </message>
    <message>
        <source>S&amp;peed:</source>
        <translation>&amp;Vitesse&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Commencer</translation>
    </message>
    <message>
        <source>Start sending</source>
        <translation>Commencer à transmettre</translation>
    </message>
    <message>
        <source>Ho&amp;me</source>
        <translation>&amp;Accueil</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>Done: read what was keyed</source>
        <translation>Terminé&#xa0;: lire ce qui a été manipulé</translation>
    </message>
    <message>
        <source>What was read</source>
        <translation>Ce qui a été lu</translation>
    </message>
    <message>
        <source>Figures of your keying</source>
        <translation>Mesures de votre manipulation</translation>
    </message>
    <message>
        <source>Show it sent &amp;right</source>
        <translation>Le voir transmis &amp;correctement</translation>
    </message>
    <message>
        <source>Show the text sent right on the lamp at your speed</source>
        <translation>Montrer le texte transmis correctement par le projecteur à votre vitesse</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Next text</source>
        <translation>Texte suivant</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Recommencer</translation>
    </message>
    <message>
        <source>Choose what to send again</source>
        <translation>Choisir de nouveau ce qu&apos;il faut transmettre</translation>
    </message>
    <message>
        <source>Text %1 of %2</source>
        <translation>Texte %1 sur %2</translation>
    </message>
    <message>
        <source>What does the signal %1 mean?</source>
        <translation>Que signifie le signal %1&#xa0;?</translation>
    </message>
    <message>
        <source>Send: %1</source>
        <translation>Transmettez&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1. Key it with the space bar or the left mouse button on the lamp, then press Enter.</source>
        <translation>%1. Manipulez avec la barre d&apos;espace ou le bouton gauche de la souris sur le projecteur, puis appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>%1 Right.</source>
        <translation>%1 Juste.</translation>
    </message>
    <message>
        <source>%1 It means: %2</source>
        <translation>%1 Il signifie&#xa0;: %2</translation>
    </message>
    <message>
        <source>Key the text first, then press Enter.</source>
        <translation>Manipulez d&apos;abord le texte, puis appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>%1 Read right</source>
        <translation>%1 Lu correctement</translation>
    </message>
    <message>
        <source>%1 Not read as asked</source>
        <translation>%1 Pas lu comme demandé</translation>
    </message>
    <message>
        <source>Press Enter for the next text.</source>
        <translation>Appuyez sur Entrée pour le texte suivant.</translation>
    </message>
    <message>
        <source>%1 %2 not read</source>
        <translation>%1 %2 non lu</translation>
    </message>
    <message>
        <source>%1 %2 read as %3</source>
        <translation>%1 %2 lu comme %3</translation>
    </message>
    <message>
        <source>Speed: %1 words a minute (%2 asked).</source>
        <translation>Vitesse&#xa0;: %1 mots par minute (%2 demandés).</translation>
    </message>
    <message>
        <source>Dah to dit: %1 to 1 (%2 to 1 is standard).</source>
        <translation>Trait sur point&#xa0;: %1 pour 1 (la norme est %2 pour 1).</translation>
    </message>
    <message>
        <source>Letter spacing: %1 dits (%2 is standard).</source>
        <translation>Espace entre lettres&#xa0;: %1 points (la norme est %2).</translation>
    </message>
    <message>
        <source>Word spacing: %1 dits (%2 is standard).</source>
        <translation>Espace entre mots&#xa0;: %1 points (la norme est %2).</translation>
    </message>
    <message>
        <source>Evenness: your dits vary by %1 %, your dahs by %2 %.</source>
        <translation>Régularité&#xa0;: vos points varient de %1&#xa0;%, vos traits de %2&#xa0;%.</translation>
    </message>
    <message>
        <source>%1 Sending test passed</source>
        <translation>%1 Épreuve de transmission réussie</translation>
    </message>
    <message>
        <source>%1 Sending test not passed</source>
        <translation>%1 Épreuve de transmission non réussie</translation>
    </message>
    <message>
        <source>%1 of %2 characters read right in their place (%3 %; %4 % passes).</source>
        <translation>%1 caractères sur %2 lus correctement à leur place (%3&#xa0;%&#xa0;; il faut %4&#xa0;%).</translation>
    </message>
    <message>
        <source>Sending drill done</source>
        <translation>Exercice de transmission terminé</translation>
    </message>
    <message>
        <source>%1 of %2 characters read right (%3 %).</source>
        <translation>%1 caractères sur %2 lus correctement (%3&#xa0;%).</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>On average:</source>
        <translation>En moyenne&#xa0;:</translation>
    </message>
    <message>
        <source>Sending Morse by light</source>
        <translation>Transmettre le morse par signaux lumineux</translation>
    </message>
    <message>
        <source>Choose what to send and the speed, then press Enter to start.</source>
        <translation>Choisissez ce qu&apos;il faut transmettre et la vitesse, puis appuyez sur Entrée pour commencer.</translation>
    </message>
    <message>
        <source>&amp;Stop the test</source>
        <translation>&amp;Arrêter l&apos;épreuve</translation>
    </message>
    <message>
        <source>&amp;Go on</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>The sending test under way stops without its result; the texts sent so far stay in your progress.</source>
        <translation>L&apos;épreuve de transmission en cours s&apos;arrête sans résultat&#xa0;; les textes déjà transmis restent dans votre progression.</translation>
    </message>
    <message>
        <source>&amp;What to send:</source>
        <translation>&amp;Quoi transmettre&#xa0;:</translation>
    </message>
    <message>
        <source>Asked: %1. Read: %2.</source>
        <translation>Demandé&#xa0;: %1. Lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Evenness: your dits vary by %1 %.</source>
        <translation>Régularité&#xa0;: vos points varient de %1&#xa0;%.</translation>
    </message>
    <message>
        <source>Evenness: your dahs vary by %1 %.</source>
        <translation>Régularité&#xa0;: vos traits varient de %1&#xa0;%.</translation>
    </message>
    <message>
        <source>Pennolo sending</source>
        <translation>Pennolo – manipulation</translation>
    </message>
</context>
<context>
    <name>StartDrillPage</name>
    <message>
        <source>Start sequence</source>
        <translation>Procédure de départ</translation>
    </message>
    <message>
        <source>A race&apos;s start, signal by signal: the committee boat raises and lowers its flags with their sounds, and stops now and then to ask you.</source>
        <translation>Le départ d&apos;une course, signal après signal&#xa0;: le bateau du comité envoie et affale ses pavillons avec leurs signaux sonores, et s&apos;arrête de temps en temps pour vous interroger.</translation>
    </message>
    <message>
        <source>Preparatory signal</source>
        <translation>Signal préparatoire</translation>
    </message>
    <message>
        <source>&amp;Preparatory signal:</source>
        <translation>Signal &amp;préparatoire&#xa0;:</translation>
    </message>
    <message>
        <source>Nothing goes wrong</source>
        <translation>Tout se passe bien</translation>
    </message>
    <message>
        <source>Some boats are over the line</source>
        <translation>Quelques bateaux sont au-delà de la ligne</translation>
    </message>
    <message>
        <source>Too many boats are over the line</source>
        <translation>Trop de bateaux sont au-delà de la ligne</translation>
    </message>
    <message>
        <source>The start is postponed during the sequence</source>
        <translation>Le départ est retardé pendant la procédure</translation>
    </message>
    <message>
        <source>What happens at the start</source>
        <translation>Ce qui se passe au départ</translation>
    </message>
    <message>
        <source>&amp;What happens:</source>
        <translation>&amp;Ce qui se passe&#xa0;:</translation>
    </message>
    <message>
        <source>Compressed: a minute lasts six seconds</source>
        <translation>Accéléré&#xa0;: une minute dure six secondes</translation>
    </message>
    <message>
        <source>Real time</source>
        <translation>Temps réel</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Ho&amp;me</source>
        <translation>&amp;Accueil</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Lancer</translation>
    </message>
    <message>
        <source>Start the sequence</source>
        <translation>Lancer la procédure</translation>
    </message>
    <message>
        <source>What the committee did last</source>
        <translation>Le dernier geste du comité</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>A&amp;rrêter</translation>
    </message>
    <message>
        <source>Stop the sequence</source>
        <translation>Arrêter la procédure</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Recommencer</translation>
    </message>
    <message>
        <source>Set up another sequence</source>
        <translation>Préparer une autre procédure</translation>
    </message>
    <message>
        <source>The sequence is about to begin.</source>
        <translation>La procédure va commencer.</translation>
    </message>
    <message>
        <source>Choice %1: %2</source>
        <translation>Choix %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>✓ Right: %1</source>
        <translation>✓ Juste&#xa0;: %1</translation>
    </message>
    <message>
        <source>✗ The answer: %1</source>
        <translation>✗ La réponse&#xa0;: %1</translation>
    </message>
    <message>
        <source>The sequence is over. You answered %1 of %2 questions right.</source>
        <translation>La procédure est terminée. Vous avez répondu juste à %1 questions sur %2.</translation>
    </message>
    <message>
        <source>This answer could not be saved: %1</source>
        <translation>Cette réponse n&apos;a pas pu être enregistrée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>StudyPage</name>
    <message>
        <source>Back to the home</source>
        <translation>Retour à l&apos;accueil</translation>
    </message>
</context>
<context>
    <name>StudyWindow</name>
    <message>
        <source>&amp;Leave it</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Go on</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>&amp;Close the window</source>
        <translation>&amp;Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Start se&amp;quence…</source>
        <translation>Pr&amp;océdure de départ…</translation>
    </message>
    <message>
        <source>Start-sequence drill</source>
        <translation>Exercice de procédure de départ</translation>
    </message>
    <message>
        <source>Fl&amp;ash round…</source>
        <translation>Sér&amp;ie éclair…</translation>
    </message>
    <message>
        <source>Flash round: flags at a glance</source>
        <translation>Série éclair&#xa0;: les pavillons d&apos;un coup d&apos;œil</translation>
    </message>
</context>
<context>
    <name>SyncDialog</name>
    <message>
        <source>Keep Progress in Step</source>
        <translation>Progrès en phase</translation>
    </message>
    <message>
        <source>Keep progress in step through a folder</source>
        <translation>Garder les progrès en phase par un dossier</translation>
    </message>
    <message>
        <source>Pennolo can keep one progress on several computers through a folder that a synchronisation tool (Syncthing, Nextcloud, a network share) keeps alike on each of them. Each computer writes its answers to a file of its own in that folder and takes in the others&apos; answers.</source>
        <translation>Pennolo peut tenir les mêmes progrès sur plusieurs ordinateurs grâce à un dossier qu&apos;un outil de synchronisation (Syncthing, Nextcloud, un partage réseau) garde identique sur chacun d&apos;eux. Chaque ordinateur écrit ses réponses dans un fichier à lui dans ce dossier et reprend les réponses des autres.</translation>
    </message>
    <message>
        <source>Shared folder</source>
        <translation>Dossier partagé</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Choisir…</translation>
    </message>
    <message>
        <source>Choose the shared folder</source>
        <translation>Choisir le dossier partagé</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>A&amp;rrêter</translation>
    </message>
    <message>
        <source>Stop keeping progress in step</source>
        <translation>Cesser de garder les progrès en phase</translation>
    </message>
    <message>
        <source>&amp;Merge now</source>
        <translation>&amp;Fusionner maintenant</translation>
    </message>
    <message>
        <source>Merge the folder&apos;s answers now</source>
        <translation>Fusionner maintenant les réponses du dossier</translation>
    </message>
    <message>
        <source>This computer&apos;s name</source>
        <translation>Nom de cet ordinateur</translation>
    </message>
    <message>
        <source>This computer&apos;s device id</source>
        <translation>Identifiant d&apos;appareil de cet ordinateur</translation>
    </message>
    <message>
        <source>Computers found in the folder</source>
        <translation>Ordinateurs trouvés dans le dossier</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Device id</source>
        <translation>Identifiant d&apos;appareil</translation>
    </message>
    <message>
        <source>Last answer</source>
        <translation>Dernière réponse</translation>
    </message>
    <message>
        <source>The last merge</source>
        <translation>La dernière fusion</translation>
    </message>
    <message>
        <source>Shared folder:</source>
        <translation>Dossier partagé&#xa0;:</translation>
    </message>
    <message>
        <source>This computer&apos;s &amp;name:</source>
        <translation>&amp;Nom de cet ordinateur&#xa0;:</translation>
    </message>
    <message>
        <source>Device id:</source>
        <translation>Identifiant d&apos;appareil&#xa0;:</translation>
    </message>
    <message>
        <source>Computers found:</source>
        <translation>Ordinateurs trouvés&#xa0;:</translation>
    </message>
    <message>
        <source>Last merge:</source>
        <translation>Dernière fusion&#xa0;:</translation>
    </message>
    <message>
        <source>Choose the Shared Folder</source>
        <translation>Choisir le dossier partagé</translation>
    </message>
    <message>
        <source>None: progress is kept on this computer only</source>
        <translation>Aucun&#xa0;: les progrès restent sur cet ordinateur seulement</translation>
    </message>
    <message>
        <source>(not named)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>%1 (this computer)</source>
        <translation>%1 (cet ordinateur)</translation>
    </message>
    <message>
        <source>No answer yet</source>
        <translation>Pas encore de réponse</translation>
    </message>
    <message>
        <source>Nothing is merged while no folder is chosen.</source>
        <translation>Rien n&apos;est fusionné tant qu&apos;aucun dossier n&apos;est choisi.</translation>
    </message>
    <message>
        <source>Not merged yet.</source>
        <translation>Pas encore fusionné.</translation>
    </message>
    <message>
        <source>Merged at %1.</source>
        <translation>Fusionné le %1.</translation>
    </message>
    <message>
        <source>Merged in part at %1.</source>
        <translation>Fusionné en partie le %1.</translation>
    </message>
    <message>
        <source>Answers taken in from other computers: %1.</source>
        <translation>Réponses reprises d&apos;autres ordinateurs&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Answers taken back by an undo or a reset on another computer: %1.</source>
        <translation>Réponses retirées par une annulation ou une remise à zéro sur un autre ordinateur&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>TarnwickLegals</name>
    <message>
        <source>Pennolo emblem</source>
        <translation>Emblème de Pennolo</translation>
    </message>
    <message>
        <source>Ensign</source>
        <translation>Pavillon national</translation>
    </message>
</context>
<context>
    <name>TarnwickSoft</name>
    <message>
        <source>Tarnwick Software emblem</source>
        <translation>Emblème de Tarnwick Software</translation>
    </message>
    <message>
        <source>Legal notice</source>
        <translation>Mentions légales</translation>
    </message>
</context>
<context>
    <name>ThresholdChart</name>
    <message>
        <source>Flash round thresholds per day over the last %1 days</source>
        <translation>Seuils des séries éclair par jour sur les %1 derniers jours</translation>
    </message>
    <message>
        <source>Single flags on %1: %2 ms on average, %3 ms at best.</source>
        <translation>Pavillons seuls le %1&#xa0;: %2 ms en moyenne, %3 ms au mieux.</translation>
    </message>
    <message>
        <source>Two-flag hoists on %1: %2 ms on average, %3 ms at best.</source>
        <translation>Groupes de deux pavillons le %1&#xa0;: %2 ms en moyenne, %3 ms au mieux.</translation>
    </message>
    <message>
        <source>No flash round has settled in these days.</source>
        <translation>Aucune série éclair ne s&apos;est stabilisée pendant ces jours.</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>How briefly a picture can show for you to know four in five. Solid: single flags; dashed: hoists. Dot: the day&apos;s mean; ring: its best. Lower is quicker.</source>
        <translation>Le temps d&apos;affichage le plus bref auquel vous en reconnaissez quatre sur cinq. Trait plein&#xa0;: pavillons seuls&#xa0;; tirets&#xa0;: groupes. Point&#xa0;: la moyenne du jour&#xa0;; anneau&#xa0;: le meilleur. Plus c&apos;est bas, plus vous êtes rapide.</translation>
    </message>
</context>
<context>
    <name>accessibility</name>
    <message>
        <source>A flag</source>
        <translation>Un pavillon</translation>
    </message>
    <message>
        <source>A picture</source>
        <translation>Une image</translation>
    </message>
</context>
<context>
    <name>bitmapfile</name>
    <message>
        <source>it is not a file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>il est absent</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>il est trop grand</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>il est tronqué</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>il ne contient aucune image</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Start with the practice window alone.</source>
        <translation>Démarrer avec la seule fenêtre d&apos;entraînement.</translation>
    </message>
    <message>
        <source>Start with the progress window alone.</source>
        <translation>Démarrer avec la seule fenêtre des progrès.</translation>
    </message>
    <message>
        <source>Write printable flashcards to FILE.pdf and exit; needs no display.</source>
        <translation>Écrire des cartes imprimables dans FILE.pdf et quitter&#xa0;; aucun affichage n&apos;est nécessaire.</translation>
    </message>
    <message>
        <source>Write the one-page reference sheet to FILE.pdf and exit; needs no display.</source>
        <translation>Écrire l&apos;aide-mémoire d&apos;une page dans FILE.pdf et quitter&#xa0;; aucun affichage n&apos;est nécessaire.</translation>
    </message>
    <message>
        <source>Write the learner&apos;s cards and reviews as two CSV files into DIR and exit; needs no display.</source>
        <translation>Écrire les cartes et les révisions de l&apos;apprenant en deux fichiers CSV dans DIR et quitter&#xa0;; aucun affichage n&apos;est nécessaire.</translation>
    </message>
    <message>
        <source>pennolo: a display is needed to open a window (DISPLAY or WAYLAND_DISPLAY is not set)</source>
        <translation>pennolo&#xa0;: il faut un affichage pour ouvrir une fenêtre (DISPLAY et WAYLAND_DISPLAY ne sont pas définis)</translation>
    </message>
    <message>
        <source>Learn the signal flags of the International Code of Signals: their pictures, names, meanings and Morse code.</source>
        <translation>Apprendre les pavillons du Code international de signaux&#xa0;: leur aspect, leur nom, leur signification et leur code Morse.</translation>
    </message>
    <message>
        <source>With --print-cards: which cards, flags, signals or all (the default).</source>
        <translation>Avec --print-cards&#xa0;: quelles cartes, flags (pavillons), signals (signaux) ou all (toutes, par défaut).</translation>
    </message>
    <message>
        <source>With --print-cards: the paper, a4 or letter (the default is the locale&apos;s).</source>
        <translation>Avec --print-cards&#xa0;: le papier, a4 ou letter (par défaut, celui de la langue du système).</translation>
    </message>
    <message>
        <source>pennolo: %1
Try &apos;pennolo --help&apos; for more information.
</source>
        <translation>pennolo&#xa0;: %1
Essayez «&#xa0;pennolo --help&#xa0;» pour plus d&apos;informations.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--cards takes flags, signals or all, not &apos;%1&apos;</source>
        <translation>--cards accepte flags, signals ou all, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--paper takes a4 or letter, not &apos;%1&apos;</source>
        <translation>--paper accepte a4 ou letter, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Print the hoist of GROUP (letters, digits and &apos;.&apos; for the decimal point) of one set of flags in the main window&apos;s keys, top first, and exit; needs no display.</source>
        <translation>Affiche le groupe de pavillons de GROUP (lettres, chiffres et «&#xa0;.&#xa0;» pour la virgule décimale) d&apos;un seul jeu de pavillons, avec les touches de la fenêtre principale, le haut d&apos;abord, et quitte&#xa0;; sans écran.</translation>
    </message>
    <message>
        <source>Print the group that the hoist typed as KEYS (the main window&apos;s keys, top first) reads, and exit; needs no display.</source>
        <translation>Affiche le groupe que signale le groupe de pavillons tapé en KEYS (les touches de la fenêtre principale, le haut d&apos;abord), et quitte&#xa0;; sans écran.</translation>
    </message>
    <message>
        <source>Start with the Hoists window alone.</source>
        <translation>Démarrer avec la seule fenêtre des groupes de pavillons.</translation>
    </message>
    <message>
        <source>Write the hoist of the group given by --group to FILE.pdf and exit; needs no display.</source>
        <translation>Écrit le groupe de pavillons du groupe donné par --group dans FILE.pdf et quitte&#xa0;; sans écran.</translation>
    </message>
    <message>
        <source>Open the signal-lamp drill on the flashing-light exam, ready to start with Enter.</source>
        <translation>Ouvre l&apos;exercice au projecteur sur l&apos;examen de signalisation lumineuse, prêt à commencer avec Entrée.</translation>
    </message>
    <message>
        <source>With --print-hoist: the group to hoist (letters, digits and &apos;.&apos; for the decimal point).</source>
        <translation>Avec --print-hoist&#xa0;: le groupe à hisser (lettres, chiffres et «&#xa0;.&#xa0;» pour la virgule décimale).</translation>
    </message>
    <message>
        <source>With --lamp-exam: the exam&apos;s number, 0 to 999999, to sit that exam again.</source>
        <translation>Avec --lamp-exam&#xa0;: le numéro de l&apos;examen, de 0 à 999999, pour repasser cet examen.</translation>
    </message>
    <message>
        <source>With --lamp-exam: send by light and sound, not by light alone.</source>
        <translation>Avec --lamp-exam&#xa0;: émettre en lumière et en son, pas en lumière seule.</translation>
    </message>
    <message>
        <source>--print-hoist and --group go together</source>
        <translation>--print-hoist et --group vont ensemble</translation>
    </message>
    <message>
        <source>--seed takes an exam number from 0 to 999999, not &apos;%1&apos;</source>
        <translation>--seed prend un numéro d&apos;examen de 0 à 999999, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 needs at least one character</source>
        <translation>%1 demande au moins un caractère</translation>
    </message>
    <message>
        <source>--read-hoist takes the main window&apos;s keys (a-z, 0-9, &apos;,&apos;, &apos;.&apos;, &apos;/&apos; and &apos;#&apos;): &apos;%1&apos;, character %2 of &apos;%3&apos;, is none of them</source>
        <translation>--read-hoist prend les touches de la fenêtre principale (a-z, 0-9, «&#xa0;,&#xa0;», «&#xa0;.&#xa0;», «&#xa0;/&#xa0;» et «&#xa0;#&#xa0;»)&#xa0;: «&#xa0;%1&#xa0;», caractère %2 de «&#xa0;%3&#xa0;», n&apos;en est pas une</translation>
    </message>
    <message>
        <source>%1 takes letters, digits and &apos;.&apos;: &apos;%2&apos;, character %3 of &apos;%4&apos;, is none of them</source>
        <translation>%1 prend des lettres, des chiffres et «&#xa0;.&#xa0;»&#xa0;: «&#xa0;%2&#xa0;», caractère %3 de «&#xa0;%4&#xa0;», n&apos;est rien de cela</translation>
    </message>
    <message>
        <source>--%1 is given more than once; give it once</source>
        <translation>--%1 est donné plus d&apos;une fois&#xa0;; donnez-le une seule fois</translation>
    </message>
    <message>
        <source>Open the sending drill, where you key Morse by light, ready to start with Enter.</source>
        <translation>Ouvrir l&apos;exercice de transmission, où vous manipulez le morse par signaux lumineux, prêt à commencer avec Entrée.</translation>
    </message>
    <message>
        <source>With --lamp-exam: the speed, 4 to 8 words a minute (the default is 4). With --send: the speed asked for, 4 to 20 words a minute (the default is 8).</source>
        <translation>Avec --lamp-exam&#xa0;: la vitesse, de 4 à 8 mots par minute (4 par défaut). Avec --send&#xa0;: la vitesse demandée, de 4 à 20 mots par minute (8 par défaut).</translation>
    </message>
    <message>
        <source>choose one of --practice, --progress, --print-cards, --print-sheet, --export-progress, --hoist, --read-hoist, --hoists, --print-hoist, --lamp-exam and --send</source>
        <translation>choisissez une seule option parmi --practice, --progress, --print-cards, --print-sheet, --export-progress, --hoist, --read-hoist, --hoists, --print-hoist, --lamp-exam et --send</translation>
    </message>
    <message>
        <source>--wpm goes with --lamp-exam or --send</source>
        <translation>--wpm s&apos;emploie avec --lamp-exam ou --send</translation>
    </message>
    <message>
        <source>--seed and --sound go with --lamp-exam</source>
        <translation>--seed et --sound s&apos;emploient avec --lamp-exam</translation>
    </message>
    <message>
        <source>--wpm takes a speed from 4 to 20 with --send (from 4 to 8 with --lamp-exam), not &apos;%1&apos;</source>
        <translation>--wpm attend une vitesse de 4 à 20 avec --send (de 4 à 8 avec --lamp-exam), et non « %1 »</translation>
    </message>
    <message>
        <source>--wpm takes a speed from 4 to 8 with --lamp-exam (from 4 to 20 with --send), not &apos;%1&apos;</source>
        <translation>--wpm attend une vitesse de 4 à 8 avec --lamp-exam (de 4 à 20 avec --send), et non « %1 »</translation>
    </message>
    <message>
        <source>With --print-cards: the course whose cards are printed, by its id (the default is all, every flag and signal).</source>
        <translation>Avec --print-cards&#xa0;: le cours dont les cartes sont imprimées, par son identifiant (par défaut all, tous les pavillons et signaux).</translation>
    </message>
    <message>
        <source>--course takes one of %1, not &apos;%2&apos;</source>
        <translation>--course prend l&apos;un de %1, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>With --print-cards: the flags as a colour vision sees them, protan, deutan or tritan, each page labelled.</source>
        <translation>Avec --print-cards&#xa0;: les pavillons tels que les voit une vision des couleurs, protan, deutan ou tritan, chaque page étiquetée.</translation>
    </message>
    <message>
        <source>--vision takes protan, deutan or tritan, not &apos;%1&apos;</source>
        <translation>--vision accepte protan, deutan ou tritan, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--cards, --course, --paper and --vision go with --print-cards</source>
        <translation>--cards, --course, --paper et --vision vont avec --print-cards</translation>
    </message>
</context>
<context>
    <name>courses</name>
    <message>
        <source>Every flag and signal</source>
        <translation>Tous les pavillons et signaux</translation>
    </message>
    <message>
        <source>The alphabet flags</source>
        <translation>Les pavillons alphabétiques</translation>
    </message>
    <message>
        <source>Numeral pennants, substitutes and the code pennant</source>
        <translation>Flammes numériques, substituts et flamme du Code</translation>
    </message>
    <message>
        <source>Single-letter meanings</source>
        <translation>Significations à une lettre</translation>
    </message>
    <message>
        <source>Small-boat licence</source>
        <translation>Permis bateau</translation>
    </message>
    <message>
        <source>Single-letter signals by flashing light</source>
        <translation>Signaux à une lettre par projecteur</translation>
    </message>
    <message>
        <source>Two-flag signals</source>
        <translation>Signaux à deux pavillons</translation>
    </message>
    <message>
        <source>Emergency signals</source>
        <translation>Signaux d&apos;urgence</translation>
    </message>
    <message>
        <source>Racing signals</source>
        <translation>Signaux de course</translation>
    </message>
</context>
<context>
    <name>deck</name>
    <message>
        <source>Flag to name</source>
        <translation>Du pavillon au nom</translation>
    </message>
    <message>
        <source>Name to flag</source>
        <translation>Du nom au pavillon</translation>
    </message>
    <message>
        <source>Flag to meaning</source>
        <translation>Du pavillon à la signification</translation>
    </message>
    <message>
        <source>Meaning to flag</source>
        <translation>De la signification au pavillon</translation>
    </message>
    <message>
        <source>Morse to flag</source>
        <translation>Du Morse au pavillon</translation>
    </message>
    <message>
        <source>Hoist to signal</source>
        <translation>Du groupe au signal</translation>
    </message>
    <message>
        <source>Signal to hoist</source>
        <translation>Du signal au groupe</translation>
    </message>
    <message>
        <source>Lamp to letter</source>
        <translation>Du projecteur à la lettre</translation>
    </message>
    <message>
        <source>Lamp to meaning</source>
        <translation>Du projecteur à la signification</translation>
    </message>
    <message>
        <source>Race signal to meaning</source>
        <translation>Signal de course vers sa signification</translation>
    </message>
    <message>
        <source>Meaning to race signal</source>
        <translation>Signification vers le signal de course</translation>
    </message>
    <message>
        <source>Race signal to sounds</source>
        <translation>Signal de course vers ses signaux sonores</translation>
    </message>
    <message>
        <source>At a race</source>
        <translation>En course</translation>
    </message>
    <message>
        <source>In the International Code</source>
        <translation>Dans le Code international</translation>
    </message>
</context>
<context>
    <name>exam</name>
    <message>
        <source>All forty flags by name</source>
        <translation>Les quarante pavillons par leur nom</translation>
    </message>
    <message>
        <source>Single-flag meanings</source>
        <translation>Significations des pavillons seuls</translation>
    </message>
    <message>
        <source>Numeral pennants and substitutes</source>
        <translation>Flammes numériques et substituts</translation>
    </message>
    <message>
        <source>Emergency signals</source>
        <translation>Signaux d&apos;urgence</translation>
    </message>
    <message>
        <source>All two-flag signals</source>
        <translation>Tous les signaux à deux pavillons</translation>
    </message>
    <message>
        <source>Morse code of the flags</source>
        <translation>Code Morse des pavillons</translation>
    </message>
    <message>
        <source>Missed last time</source>
        <translation>Manquées la dernière fois</translation>
    </message>
    <message>
        <source>Each flag is shown, and you pick its name.</source>
        <translation>Chaque pavillon est montré, et vous choisissez son nom.</translation>
    </message>
    <message>
        <source>A meaning is given, and you pick the flag that means it when flown alone.</source>
        <translation>Une signification est donnée, et vous choisissez le pavillon qui la signifie quand il est hissé seul.</translation>
    </message>
    <message>
        <source>Each numeral pennant and substitute is shown, and you pick its name.</source>
        <translation>Chaque flamme numérique et chaque substitut est montré, et vous choisissez son nom.</translation>
    </message>
    <message>
        <source>Each emergency hoist is shown, and you pick what it signals.</source>
        <translation>Chaque groupe d&apos;urgence est montré, et vous choisissez ce qu&apos;il signale.</translation>
    </message>
    <message>
        <source>Each two-flag hoist is shown, and you pick what it signals.</source>
        <translation>Chaque signal à deux pavillons est montré, et vous choisissez ce qu&apos;il signale.</translation>
    </message>
    <message>
        <source>The lamp flashes and sounds a flag&apos;s Morse, and you pick the flag.</source>
        <translation>Le projecteur émet en lumière et en son le Morse d&apos;un pavillon, et vous choisissez le pavillon.</translation>
    </message>
    <message>
        <source>The questions you missed in your last exam, each asked as it was then.</source>
        <translation>Les questions manquées à votre dernier examen, chacune posée comme alors.</translation>
    </message>
</context>
<context>
    <name>hoists</name>
    <message>
        <source>1st substitute: repeats %1, the first letter from the top</source>
        <translation>1er substitut&#xa0;: répète %1, la première lettre en partant du haut</translation>
    </message>
    <message>
        <source>2nd substitute: repeats %1, the second letter from the top</source>
        <translation>2e substitut&#xa0;: répète %1, la deuxième lettre en partant du haut</translation>
    </message>
    <message>
        <source>3rd substitute: repeats %1, the third letter from the top</source>
        <translation>3e substitut&#xa0;: répète %1, la troisième lettre en partant du haut</translation>
    </message>
    <message>
        <source>1st substitute: repeats %1, the first numeral from the top</source>
        <translation>1er substitut&#xa0;: répète %1, le premier chiffre en partant du haut</translation>
    </message>
    <message>
        <source>2nd substitute: repeats %1, the second numeral from the top</source>
        <translation>2e substitut&#xa0;: répète %1, le deuxième chiffre en partant du haut</translation>
    </message>
    <message>
        <source>3rd substitute: repeats %1, the third numeral from the top</source>
        <translation>3e substitut&#xa0;: répète %1, le troisième chiffre en partant du haut</translation>
    </message>
    <message>
        <source>There is nothing to hoist.</source>
        <translation>Il n&apos;y a rien à hisser.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at place %2 stands for no flag.</source>
        <translation>«&#xa0;%1&#xa0;» à la place %2 ne désigne aucun pavillon.</translation>
    </message>
    <message>
        <source>%1 at place %2 is hoisted a second time, and one set has each flag only once.</source>
        <translation>%1 à la place %2 est hissé une seconde fois, et un jeu n&apos;a chaque pavillon qu&apos;une fois.</translation>
    </message>
    <message>
        <source>%1 at place %2 needs the first substitute a second time, and one set has it only once.</source>
        <translation>%1 à la place %2 demande le premier substitut une seconde fois, et un jeu ne l&apos;a qu&apos;une fois.</translation>
    </message>
    <message>
        <source>%1 at place %2 needs the second substitute a second time, and one set has it only once.</source>
        <translation>%1 à la place %2 demande le deuxième substitut une seconde fois, et un jeu ne l&apos;a qu&apos;une fois.</translation>
    </message>
    <message>
        <source>%1 at place %2 needs the third substitute a second time, and one set has it only once.</source>
        <translation>%1 à la place %2 demande le troisième substitut une seconde fois, et un jeu ne l&apos;a qu&apos;une fois.</translation>
    </message>
    <message>
        <source>The substitute at the top has no flag above it to repeat.</source>
        <translation>Le substitut du haut n&apos;a au-dessus de lui aucun pavillon à répéter.</translation>
    </message>
    <message>
        <source>The first substitute at place %1 has nothing to repeat.</source>
        <translation>Le premier substitut à la place %1 n&apos;a rien à répéter.</translation>
    </message>
    <message>
        <source>The second substitute at place %1 has nothing to repeat: fewer than two flags of one class stand right above it.</source>
        <translation>Le deuxième substitut à la place %1 n&apos;a rien à répéter&#xa0;: moins de deux pavillons d&apos;une même classe se trouvent juste au-dessus.</translation>
    </message>
    <message>
        <source>The third substitute at place %1 has nothing to repeat: fewer than three flags of one class stand right above it.</source>
        <translation>Le troisième substitut à la place %1 n&apos;a rien à répéter&#xa0;: moins de trois pavillons d&apos;une même classe se trouvent juste au-dessus.</translation>
    </message>
    <message>
        <source>%1 at place %2 is already hoisted, and no substitute can repeat it: the flags right above it are numerals.</source>
        <translation>%1 à la place %2 est déjà hissé, et aucun substitut ne peut le répéter&#xa0;: les pavillons juste au-dessus sont des chiffres.</translation>
    </message>
    <message>
        <source>%1 at place %2 is already hoisted, and no substitute can repeat it: the flags right above it are letters.</source>
        <translation>%1 à la place %2 est déjà hissé, et aucun substitut ne peut le répéter&#xa0;: les pavillons juste au-dessus sont des lettres.</translation>
    </message>
    <message>
        <source>%1 at place %2 is already hoisted, and no substitute can repeat it: it is not among the first three flags of the class right above it.</source>
        <translation>%1 à la place %2 est déjà hissé, et aucun substitut ne peut le répéter&#xa0;: il n&apos;est pas parmi les trois premiers pavillons de la classe juste au-dessus.</translation>
    </message>
    <message>
        <source>The decimal point at place %1 does not stand between two digits.</source>
        <translation>La virgule décimale à la place %1 n&apos;est pas entre deux chiffres.</translation>
    </message>
    <message>
        <source>The decimal point at place %1 needs the answering pennant a second time, and one set has it only once.</source>
        <translation>La virgule décimale à la place %1 demande la flamme d&apos;aperçu une seconde fois, et un jeu ne l&apos;a qu&apos;une fois.</translation>
    </message>
    <message>
        <source>numeral %1</source>
        <translation>flamme %1</translation>
    </message>
    <message>
        <source>first substitute</source>
        <translation>premier substitut</translation>
    </message>
    <message>
        <source>second substitute</source>
        <translation>deuxième substitut</translation>
    </message>
    <message>
        <source>third substitute</source>
        <translation>troisième substitut</translation>
    </message>
    <message>
        <source>answering pennant</source>
        <translation>flamme d&apos;aperçu</translation>
    </message>
    <message>
        <source>On the keys, . is the second substitute: the decimal point is the answering pennant, #.</source>
        <translation>Au clavier, . est le deuxième substitut&#xa0;: la virgule décimale est la flamme d&apos;aperçu, #.</translation>
    </message>
    <message>
        <source>On the keys, . is the second substitute: the decimal point is the answering pennant, #, so %1 is hoisted %2.</source>
        <translation>Au clavier, . est le deuxième substitut&#xa0;: la virgule décimale est la flamme d&apos;aperçu, #&#xa0;; %1 se hisse donc %2.</translation>
    </message>
</context>
<context>
    <name>info</name>
    <message>
        <source>Flags Help</source>
        <translation>Aide des pavillons</translation>
    </message>
    <message>
        <source>Flag Help</source>
        <translation>Aide des pavillons</translation>
    </message>
    <message>
        <source>Click on any small flag and a larger version along with its value, any special meanings will show on the right of the window. The morse will repeat if you click on the button showing the morse key.</source>
        <translation>Cliquez sur un petit pavillon&#xa0;: il s&apos;affiche en grand à droite de la fenêtre, avec sa valeur et ses significations particulières. Le Morse se répète si vous cliquez sur le bouton du manipulateur.</translation>
    </message>
    <message>
        <source>Press a key on the keyboard for the reverse process (value to flag). Keys &quot;,&quot;, &quot;.&quot; and &quot;/&quot; bring up Substitutes 1, 2, and 3 respectively. &quot;#&quot; displays the Code and Answer pennant.</source>
        <translation>Appuyez sur une touche du clavier pour l&apos;inverse (de la valeur au pavillon). Les touches «&#xa0;,&#xa0;», «&#xa0;.&#xa0;» et «&#xa0;/&#xa0;» affichent les substituts 1, 2 et 3. «&#xa0;#&#xa0;» affiche la flamme du Code et d&apos;aperçu.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Sortir</translation>
    </message>
    <message>
        <source>Tarnwick Legal Matters</source>
        <translation>Tarnwick – mentions légales</translation>
    </message>
    <message>
        <source>Please read this!</source>
        <translation>À lire, s&apos;il vous plaît&#xa0;!</translation>
    </message>
    <message>
        <source>© 2026 Tarnwick Software. Pennolo is free software under the MIT License: anyone may use, copy, modify, publish, distribute and sell it, free of charge, provided this notice is kept in every copy. It comes as is, without warranty of any kind. The flag designs are in the public domain.</source>
        <translation>© 2026 Tarnwick Software. Pennolo est un logiciel libre sous licence MIT&#xa0;: chacun peut l&apos;utiliser, le copier, le modifier, le publier, le distribuer et le vendre, gratuitement, à condition de garder cet avis dans chaque copie. Il est fourni tel quel, sans garantie d&apos;aucune sorte. Les dessins des pavillons sont dans le domaine public.</translation>
    </message>
    <message>
        <source>No liability is accepted for either errors or for the misuse of this product.</source>
        <translation>Aucune responsabilité n&apos;est acceptée pour les erreurs ni pour le mauvais usage de ce produit.</translation>
    </message>
    <message>
        <source>While all products are pre-screened for viruses, it is recommended that users carry out further screening on their own PC before running the product.</source>
        <translation>Tous nos produits sont contrôlés contre les virus, mais il est conseillé de les contrôler aussi sur votre propre ordinateur avant de les lancer.</translation>
    </message>
    <message>
        <source>I hope you are finding this product useful.  If so, a small donation will help me get the boat on the water while I can still lift a winch handle...</source>
        <translation>J&apos;espère que ce produit vous est utile. Si c&apos;est le cas, un petit don m&apos;aidera à mettre le bateau à l&apos;eau tant que je peux encore soulever une manivelle de winch...</translation>
    </message>
    <message>
        <source>A message to the e-mail address below will get you payment details and updates on new programs.</source>
        <translation>Un message à l&apos;adresse ci-dessous vous apportera les modalités de paiement et des nouvelles des prochains programmes.</translation>
    </message>
    <message>
        <source>Pennolo crew</source>
        <translation>L&apos;équipage de Pennolo</translation>
    </message>
</context>
<context>
    <name>info::InfoWindow</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>logsync::Synchronizer</name>
    <message>
        <source>This computer&apos;s settings came from another computer, so it now keeps its answers under a device id of its own.</source>
        <translation>Les réglages de cet ordinateur viennent d&apos;un autre ordinateur&#xa0;; il tient donc désormais ses réponses sous un identifiant d&apos;appareil à lui.</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2). Answers are kept on this computer and written there once it can be.</source>
        <translation>Impossible d&apos;écrire %1 (%2). Les réponses sont gardées sur cet ordinateur et y seront écrites dès que possible.</translation>
    </message>
    <message>
        <source>The progress file could not note which answers are in the shared folder.</source>
        <translation>Le fichier de progrès n&apos;a pas pu noter quelles réponses sont dans le dossier partagé.</translation>
    </message>
    <message>
        <source>The folder %1 is not there. Answers are kept on this computer and merged once it is back.</source>
        <translation>Le dossier %1 est introuvable. Les réponses sont gardées sur cet ordinateur et fusionnées dès son retour.</translation>
    </message>
    <message>
        <source>%1 cannot be read; it is tried again at the next merge.</source>
        <translation>Impossible de lire %1&#xa0;; une nouvelle tentative aura lieu à la prochaine fusion.</translation>
    </message>
    <message>
        <source>%1 is a copy that a synchronisation tool made after a conflict; its answers were read with the others.</source>
        <translation>%1 est une copie faite par un outil de synchronisation après un conflit&#xa0;; ses réponses ont été lues avec les autres.</translation>
    </message>
    <message>
        <source>Lines of %1 that could not be read were left out: %2.</source>
        <translation>Des lignes illisibles de %1 ont été laissées de côté&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Entries of %1 written by a newer version of Pennolo were left out: %2. Update Pennolo on this computer to take them in.</source>
        <translation>Des entrées de %1 écrites par une version plus récente de Pennolo ont été laissées de côté&#xa0;: %2. Mettez Pennolo à jour sur cet ordinateur pour les reprendre.</translation>
    </message>
    <message>
        <source>Another computer wrote under this computer&apos;s device id (its settings were probably copied from here), so this computer now keeps its answers under a new id.</source>
        <translation>Un autre ordinateur a écrit sous l&apos;identifiant d&apos;appareil de cet ordinateur (ses réglages ont sans doute été copiés d&apos;ici)&#xa0;; cet ordinateur tient donc désormais ses réponses sous un nouvel identifiant.</translation>
    </message>
    <message>
        <source>Answers dated later than this computer&apos;s clock count as given now: %1.</source>
        <translation>Réponses datées au-delà de l&apos;horloge de cet ordinateur, comptées comme données maintenant&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The progress file could not take in the answers from the shared folder; they are tried again at the next merge.</source>
        <translation>Le fichier de progrès n&apos;a pas pu reprendre les réponses du dossier partagé&#xa0;; une nouvelle tentative aura lieu à la prochaine fusion.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made. Answers are kept on this computer and written there once it can be.</source>
        <translation>Impossible de créer le dossier %1. Les réponses sont gardées sur cet ordinateur et y seront écrites dès que possible.</translation>
    </message>
</context>
<context>
    <name>printing</name>
    <message>
        <source>Cannot write %1: %2 cards a page is not offered (8 or 10 are)</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2 cartes par page n&apos;est pas proposé (8 ou 10 le sont)</translation>
    </message>
    <message>
        <source>Pennolo flashcards</source>
        <translation>Cartes Pennolo</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>aucun nom de fichier n&apos;a été donné</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>les pages n&apos;ont pas pu être dessinées</translation>
    </message>
    <message>
        <source>Signal flags of the International Code of Signals</source>
        <translation>Pavillons du Code international de signaux</translation>
    </message>
    <message>
        <source>Emergency signals</source>
        <translation>Signaux d&apos;urgence</translation>
    </message>
    <message>
        <source>Pennolo reference sheet</source>
        <translation>Aide-mémoire Pennolo</translation>
    </message>
    <message>
        <source>Hoist of %1</source>
        <translation>Groupe de pavillons pour %1</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <source>In the International Code: %1</source>
        <translation>Dans le Code international&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: there are no cards to print</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: il n&apos;y a aucune carte à imprimer</translation>
    </message>
    <message>
        <source>As seen with protanopia (simulated)</source>
        <translation>Tel que le voit une personne atteinte de protanopie (simulation)</translation>
    </message>
    <message>
        <source>As seen with deuteranopia (simulated)</source>
        <translation>Tel que le voit une personne atteinte de deutéranopie (simulation)</translation>
    </message>
    <message>
        <source>As seen with tritanopia (simulated)</source>
        <translation>Tel que le voit une personne atteinte de tritanopie (simulation)</translation>
    </message>
</context>
<context>
    <name>progress::Store</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a progress file, and could not be moved aside; progress will not be saved.</source>
        <translation>%1 est un dossier, pas un fichier de progrès, et n&apos;a pas pu être mis de côté&#xa0;; les progrès ne seront pas enregistrés.</translation>
    </message>
    <message>
        <source>%1 was a folder, not a progress file; it was moved to %2 and progress starts afresh.</source>
        <translation>%1 était un dossier, pas un fichier de progrès&#xa0;; il a été déplacé vers %2 et les progrès repartent de zéro.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Pennolo and is left as it is; progress will not be saved until Pennolo is updated.</source>
        <translation>%1 a été écrit par une version plus récente de Pennolo et reste tel quel&#xa0;; les progrès ne seront pas enregistrés tant que Pennolo n&apos;est pas mis à jour.</translation>
    </message>
    <message>
        <source>%1 is damaged (%2) and could not be moved aside; progress will not be saved.</source>
        <translation>%1 est endommagé (%2) et n&apos;a pas pu être mis de côté&#xa0;; les progrès ne seront pas enregistrés.</translation>
    </message>
    <message>
        <source>%1 is not a Pennolo progress file; it was moved to %2 and progress starts afresh.</source>
        <translation>%1 n&apos;est pas un fichier de progrès de Pennolo&#xa0;; il a été déplacé vers %2 et les progrès repartent de zéro.</translation>
    </message>
    <message>
        <source>%1 was damaged (%2); it was moved to %3 and progress starts afresh.</source>
        <translation>%1 était endommagé (%2)&#xa0;; il a été déplacé vers %3 et les progrès repartent de zéro.</translation>
    </message>
    <message>
        <source>%1 could not be moved aside; progress will not be saved.</source>
        <translation>%1 n&apos;a pas pu être mis de côté&#xa0;; les progrès ne seront pas enregistrés.</translation>
    </message>
    <message>
        <source>something other than a file is in its place</source>
        <translation>autre chose qu&apos;un fichier se trouve à sa place</translation>
    </message>
    <message>
        <source>%1 is damaged (%2) and is left as it is; nothing was exported.</source>
        <translation>%1 est endommagé (%2) et reste tel quel&#xa0;; rien n&apos;a été exporté.</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2); nothing was exported.</source>
        <translation>Impossible de lire %1 (%2)&#xa0;; rien n&apos;a été exporté.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Pennolo and is left as it is; nothing was exported.</source>
        <translation>%1 a été écrit par une version plus récente de Pennolo et reste tel quel&#xa0;; rien n&apos;a été exporté.</translation>
    </message>
    <message>
        <source>%1 is not a Pennolo progress file and is left as it is; nothing was exported.</source>
        <translation>%1 n&apos;est pas un fichier de progrès de Pennolo et reste tel quel&#xa0;; rien n&apos;a été exporté.</translation>
    </message>
    <message>
        <source>There is no progress file at %1 yet; nothing was exported.</source>
        <translation>Il n&apos;y a pas encore de fichier de progrès à %1&#xa0;; rien n&apos;a été exporté.</translation>
    </message>
    <message>
        <source>%1 is not a progress file; nothing was exported.</source>
        <translation>%1 n&apos;est pas un fichier de progrès&#xa0;; rien n&apos;a été exporté.</translation>
    </message>
    <message>
        <source>The schedule kept for %1 (%2) was damaged; that card starts afresh, and its earlier answers are kept.</source>
        <translation>Le calendrier gardé pour %1 (%2) était endommagé&#xa0;; cette carte repart de zéro, et ses réponses précédentes sont conservées.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so progress will not be saved. Free some space on it, then start Pennolo again.</source>
        <translation>Le disque qui contient %1 est plein, les progrès ne seront donc pas enregistrés. Libérez de la place sur ce disque, puis relancez Pennolo.</translation>
    </message>
    <message>
        <source>%1 may only be read, so progress will not be saved. Allow writing to the file and to its folder, then start Pennolo again.</source>
        <translation>%1 ne peut qu&apos;être lu, les progrès ne seront donc pas enregistrés. Autorisez l&apos;écriture dans ce fichier et dans son dossier, puis relancez Pennolo.</translation>
    </message>
    <message>
        <source>Another copy of Pennolo is holding %1, so progress will not be saved here. Close the other copy, then start Pennolo again.</source>
        <translation>Un autre Pennolo ouvert retient %1, les progrès ne seront donc pas enregistrés ici. Fermez l&apos;autre Pennolo, puis relancez celui-ci.</translation>
    </message>
    <message>
        <source>%1 cannot be opened, so progress will not be saved. Check that you may read and write in its folder, then start Pennolo again.</source>
        <translation>%1 ne peut pas être ouvert, les progrès ne seront donc pas enregistrés. Vérifiez que vous pouvez lire et écrire dans son dossier, puis relancez Pennolo.</translation>
    </message>
    <message>
        <source>The disk failed while reading or writing %1, so progress will not be saved. Check the disk, then start Pennolo again.</source>
        <translation>Le disque a échoué en lisant ou en écrivant %1, les progrès ne seront donc pas enregistrés. Vérifiez le disque, puis relancez Pennolo.</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2), so progress will not be saved.</source>
        <translation>%1 ne peut pas être écrit (%2), les progrès ne seront donc pas enregistrés.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full. Free some space on it; answers are saved again once there is room.</source>
        <translation>Le disque qui contient %1 est plein. Libérez de la place sur ce disque&#xa0;; les réponses seront de nouveau enregistrées dès qu&apos;il y aura de la place.</translation>
    </message>
    <message>
        <source>%1 may no longer be written. Allow writing to the file and to its folder, then start Pennolo again.</source>
        <translation>%1 ne peut plus être écrit. Autorisez l&apos;écriture dans ce fichier et dans son dossier, puis relancez Pennolo.</translation>
    </message>
    <message>
        <source>Another copy of Pennolo held %1 for too long. Answer again; if this goes on, close the other copy.</source>
        <translation>Un autre Pennolo ouvert a retenu %1 trop longtemps. Répondez à nouveau&#xa0;; si cela continue, fermez l&apos;autre Pennolo.</translation>
    </message>
    <message>
        <source>The disk failed while writing %1. Check the disk; the next answer is tried again.</source>
        <translation>Le disque a échoué en écrivant %1. Vérifiez le disque&#xa0;; la prochaine réponse sera de nouveau tentée.</translation>
    </message>
    <message>
        <source>Progress could not be saved (%1).</source>
        <translation>Les progrès n&apos;ont pas pu être enregistrés (%1).</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, because %2 is a file, not a folder. Move that file away or use another place, then try again.</source>
        <translation>Le dossier %1 ne peut pas être créé, car %2 est un fichier et non un dossier. Déplacez ce fichier ou choisissez un autre emplacement, puis réessayez.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, because nothing may be written in %2. Allow writing there or use another place, then try again.</source>
        <translation>Le dossier %1 ne peut pas être créé, car rien ne peut être écrit dans %2. Autorisez l&apos;écriture à cet endroit ou choisissez-en un autre, puis réessayez.</translation>
    </message>
    <message>
        <source>%1 Progress will not be saved.</source>
        <translation>%1 Les progrès ne seront pas enregistrés.</translation>
    </message>
</context>
<context>
    <name>quoting</name>
    <message numerus="yes">
        <source>%1… (%n characters in all)</source>
        <translation>
            <numerusform>%1… (%n caractère en tout)</numerusform>
            <numerusform>%1… (%n caractères en tout)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>racing</name>
    <message>
        <source>no sound</source>
        <translation>aucun signal sonore</translation>
    </message>
    <message>
        <source>one sound</source>
        <translation>un signal sonore</translation>
    </message>
    <message>
        <source>two sounds</source>
        <translation>deux signaux sonores</translation>
    </message>
    <message>
        <source>three sounds</source>
        <translation>trois signaux sonores</translation>
    </message>
    <message>
        <source>repetitive sounds</source>
        <translation>des signaux sonores répétitifs</translation>
    </message>
    <message>
        <source>one long sound</source>
        <translation>un signal sonore long</translation>
    </message>
    <message>
        <source>Displayed with %1; removed with %2.</source>
        <translation>À l&apos;envoi&#xa0;: %1&#xa0;; à l&apos;affalé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Black flag</source>
        <translation>Pavillon noir</translation>
    </message>
    <message>
        <source>Orange flag</source>
        <translation>Pavillon orange</translation>
    </message>
    <message>
        <source>Blue flag</source>
        <translation>Pavillon bleu</translation>
    </message>
    <message>
        <source>Class flag</source>
        <translation>Pavillon de classe</translation>
    </message>
    <message>
        <source>AP</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Races not yet started are postponed; the warning signal follows one minute after it comes down, unless racing is then postponed again or abandoned.</source>
        <translation>Les courses qui n&apos;ont pas encore pris le départ sont retardées&#xa0;; le signal d&apos;avertissement suit une minute après l&apos;affalé, sauf si les courses sont alors de nouveau retardées ou annulées.</translation>
    </message>
    <message>
        <source>AP over H</source>
        <translation>Aperçu sur H</translation>
    </message>
    <message>
        <source>Races not yet started are postponed; further signals will be made ashore.</source>
        <translation>Les courses qui n&apos;ont pas encore pris le départ sont retardées&#xa0;; d&apos;autres signaux seront faits à terre.</translation>
    </message>
    <message>
        <source>AP over A</source>
        <translation>Aperçu sur A</translation>
    </message>
    <message>
        <source>Races not yet started are postponed; there is no more racing today.</source>
        <translation>Les courses qui n&apos;ont pas encore pris le départ sont retardées&#xa0;; plus de course aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>AP over a numeral pennant</source>
        <translation>Aperçu sur une flamme numérique</translation>
    </message>
    <message>
        <source>Races not yet started are postponed by as many hours from the scheduled start as the numeral pennant shows, 1 to 9.</source>
        <translation>Les courses qui n&apos;ont pas encore pris le départ sont retardées d&apos;autant d&apos;heures après l&apos;heure prévue que l&apos;indique la flamme numérique, de 1 à 9.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Races in progress are abandoned; return to the starting area, where the warning signal follows one minute after it comes down, unless racing is then abandoned again or postponed.</source>
        <translation>Les courses en cours sont annulées&#xa0;; retournez sur la zone de départ, où le signal d&apos;avertissement suit une minute après l&apos;affalé, sauf si les courses sont alors de nouveau annulées ou retardées.</translation>
    </message>
    <message>
        <source>N over H</source>
        <translation>N sur H</translation>
    </message>
    <message>
        <source>Races in progress are abandoned; further signals will be made ashore.</source>
        <translation>Les courses en cours sont annulées&#xa0;; d&apos;autres signaux seront faits à terre.</translation>
    </message>
    <message>
        <source>N over A</source>
        <translation>N sur A</translation>
    </message>
    <message>
        <source>Races in progress are abandoned; there is no more racing today.</source>
        <translation>Les courses en cours sont annulées&#xa0;; plus de course aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Preparatory signal: four minutes to the start, with no starting penalty in force.</source>
        <translation>Signal préparatoire&#xa0;: quatre minutes avant le départ, sans pénalité de départ en vigueur.</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Preparatory signal: a boat on the course side of the line in the last minute must sail round an end of the line to start.</source>
        <translation>Signal préparatoire&#xa0;: un bateau du côté parcours de la ligne pendant la dernière minute doit contourner une extrémité de la ligne pour prendre le départ.</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Preparatory signal: a boat inside the triangle of the line and the first mark in the last minute gets a 20% scoring penalty.</source>
        <translation>Signal préparatoire&#xa0;: un bateau dans le triangle formé par la ligne et la première marque pendant la dernière minute reçoit une pénalité de 20&#xa0;% sur son score.</translation>
    </message>
    <message>
        <source>Z and I</source>
        <translation>Z et I</translation>
    </message>
    <message>
        <source>Preparatory signal: both the round-an-end rule and the 20% scoring penalty are in force.</source>
        <translation>Signal préparatoire&#xa0;: la règle du contournement d&apos;une extrémité et la pénalité de 20&#xa0;% sont toutes deux en vigueur.</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Preparatory signal: a boat inside the triangle of the line and the first mark in the last minute is disqualified without a hearing, unless the race is started again.</source>
        <translation>Signal préparatoire&#xa0;: un bateau dans le triangle formé par la ligne et la première marque pendant la dernière minute est disqualifié sans instruction, sauf si la course repart.</translation>
    </message>
    <message>
        <source>Preparatory signal: a boat inside the triangle of the line and the first mark in the last minute is disqualified without a hearing, even if the race is started again, and her sail number is posted.</source>
        <translation>Signal préparatoire&#xa0;: un bateau dans le triangle formé par la ligne et la première marque pendant la dernière minute est disqualifié sans instruction, même si la course repart, et son numéro de voile est affiché.</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Individual recall: one or more boats were over the line at the start and must go back to start properly.</source>
        <translation>Rappel individuel&#xa0;: un ou plusieurs bateaux étaient au-delà de la ligne au départ et doivent revenir prendre correctement le départ.</translation>
    </message>
    <message>
        <source>First substitute</source>
        <translation>Premier substitut</translation>
    </message>
    <message>
        <source>General recall: the whole start is called back; the new warning signal follows one minute after it comes down.</source>
        <translation>Rappel général&#xa0;: tout le départ est rappelé&#xa0;; le nouveau signal d&apos;avertissement suit une minute après l&apos;affalé.</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>The course has been shortened: finish between the nearby mark and the staff flying S.</source>
        <translation>Le parcours est réduit&#xa0;: finissez entre la marque voisine et la hampe portant S.</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>The next mark has been moved: a bearing, a green triangle or red rectangle, or a plus or minus shows where.</source>
        <translation>La marque suivante a été déplacée&#xa0;: un cap, un triangle vert ou un rectangle rouge, ou un plus ou un moins indique où.</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Ashore: a notice to competitors has been posted. Afloat: come within hail or follow this boat.</source>
        <translation>À terre&#xa0;: un avis aux concurrents a été affiché. Sur l&apos;eau&#xa0;: venez à portée de voix ou suivez ce bateau.</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>The object flying it stands in for a missing mark; round it as that mark.</source>
        <translation>L&apos;objet qui le porte remplace une marque manquante&#xa0;; contournez-le comme cette marque.</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Wear a personal flotation device while racing.</source>
        <translation>Portez un équipement individuel de flottabilité pendant la course.</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Listen on the race committee&apos;s radio channel for safety instructions.</source>
        <translation>Écoutez le canal radio du comité de course pour les consignes de sécurité.</translation>
    </message>
    <message>
        <source>The staff flying it is one end of the starting line.</source>
        <translation>La hampe qui le porte est une extrémité de la ligne de départ.</translation>
    </message>
    <message>
        <source>The staff flying it is one end of the finishing line.</source>
        <translation>La hampe qui le porte est une extrémité de la ligne d&apos;arrivée.</translation>
    </message>
    <message>
        <source>Warning signal: five minutes to the start of that class; it comes down at the start.</source>
        <translation>Signal d&apos;avertissement&#xa0;: cinq minutes avant le départ de cette classe&#xa0;; il est affalé au départ.</translation>
    </message>
    <message>
        <source>Postponement</source>
        <translation>Retard</translation>
    </message>
    <message>
        <source>Abandonment</source>
        <translation>Annulation</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Parcours</translation>
    </message>
    <message>
        <source>Other signals</source>
        <translation>Autres signaux</translation>
    </message>
</context>
<context>
    <name>start</name>
    <message>
        <source>What happens now?</source>
        <translation>Que se passe-t-il maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>How long to the start?</source>
        <translation>Combien de temps avant le départ&#xa0;?</translation>
    </message>
    <message>
        <source>What does this mean for you, over the line at the start?</source>
        <translation>Qu&apos;est-ce que cela signifie pour vous, au-delà de la ligne au départ&#xa0;?</translation>
    </message>
    <message>
        <source>The class flag goes up with one sound: the warning signal.</source>
        <translation>Le pavillon de classe est envoyé avec un signal sonore&#xa0;: le signal d&apos;avertissement.</translation>
    </message>
    <message>
        <source>The preparatory flag goes up with one sound.</source>
        <translation>Le pavillon préparatoire est envoyé avec un signal sonore.</translation>
    </message>
    <message>
        <source>The preparatory flag comes down with one long sound.</source>
        <translation>Le pavillon préparatoire est affalé avec un signal sonore long.</translation>
    </message>
    <message>
        <source>The class flag comes down with one sound: the start.</source>
        <translation>Le pavillon de classe est affalé avec un signal sonore&#xa0;: le départ.</translation>
    </message>
    <message>
        <source>X goes up with one sound: an individual recall.</source>
        <translation>X est envoyé avec un signal sonore&#xa0;: un rappel individuel.</translation>
    </message>
    <message>
        <source>X comes down without a sound.</source>
        <translation>X est affalé sans signal sonore.</translation>
    </message>
    <message>
        <source>The first substitute goes up with two sounds: a general recall.</source>
        <translation>Le premier substitut est envoyé avec deux signaux sonores&#xa0;: un rappel général.</translation>
    </message>
    <message>
        <source>The first substitute comes down with one sound.</source>
        <translation>Le premier substitut est affalé avec un signal sonore.</translation>
    </message>
    <message>
        <source>AP goes up with two sounds: the start is postponed.</source>
        <translation>L&apos;Aperçu est envoyé avec deux signaux sonores&#xa0;: le départ est retardé.</translation>
    </message>
    <message>
        <source>AP comes down with one sound.</source>
        <translation>L&apos;Aperçu est affalé avec un signal sonore.</translation>
    </message>
    <message>
        <source>Six minutes</source>
        <translation>Six minutes</translation>
    </message>
    <message>
        <source>Five minutes</source>
        <translation>Cinq minutes</translation>
    </message>
    <message>
        <source>Four minutes</source>
        <translation>Quatre minutes</translation>
    </message>
    <message>
        <source>One minute</source>
        <translation>Une minute</translation>
    </message>
    <message>
        <source>The start is now</source>
        <translation>Le départ est maintenant</translation>
    </message>
    <message>
        <source>No start is due until the committee begins again</source>
        <translation>Aucun départ n&apos;est prévu avant que le comité ne recommence</translation>
    </message>
    <message>
        <source>Go back to the pre-start side and start again; the others race on.</source>
        <translation>Revenez du côté pré-départ et reprenez le départ&#xa0;; les autres continuent la course.</translation>
    </message>
    <message>
        <source>Sail round an end of the line to the pre-start side, then start.</source>
        <translation>Contournez une extrémité de la ligne jusqu&apos;au côté pré-départ, puis prenez le départ.</translation>
    </message>
    <message>
        <source>Nothing against you: every boat comes back for a new start.</source>
        <translation>Rien contre vous&#xa0;: tous les bateaux reviennent pour un nouveau départ.</translation>
    </message>
    <message>
        <source>You are disqualified without a hearing.</source>
        <translation>Vous êtes disqualifié sans instruction.</translation>
    </message>
    <message>
        <source>Nothing: race on.</source>
        <translation>Rien&#xa0;: continuez la course.</translation>
    </message>
</context>
<context>
    <name>tint</name>
    <message>
        <source>under 50%</source>
        <translation>moins de 50&#xa0;%</translation>
    </message>
    <message>
        <source>50–69%</source>
        <translation>50–69&#xa0;%</translation>
    </message>
    <message>
        <source>70–84%</source>
        <translation>70–84&#xa0;%</translation>
    </message>
    <message>
        <source>85–94%</source>
        <translation>85–94&#xa0;%</translation>
    </message>
    <message>
        <source>95% or more</source>
        <translation>95&#xa0;% ou plus</translation>
    </message>
</context>
<context>
    <name>twoflag</name>
    <message>
        <source>Emergency Codes </source>
        <translation>Codes d&apos;urgence </translation>
    </message>
    <message>
        <source>AC: I am abandoning my vessel.</source>
        <translation>AC: J&apos;abandonne mon navire.</translation>
    </message>
    <message>
        <source>AE: I must abandon my vessel.</source>
        <translation>AE: Je dois abandonner mon navire.</translation>
    </message>
    <message>
        <source>AF: I do not intend to abandon my vessel.</source>
        <translation>AF: Je n&apos;ai pas l&apos;intention d&apos;abandonner mon navire.</translation>
    </message>
    <message>
        <source>AN: I need a doctor.</source>
        <translation>AN: J&apos;ai besoin d&apos;un médecin.</translation>
    </message>
    <message>
        <source>CB: I require immediate assistance.</source>
        <translation>CB: J&apos;ai besoin d&apos;assistance immédiate.</translation>
    </message>
    <message>
        <source>CB4: I require immediate assistance; I am aground</source>
        <translation>CB4: J&apos;ai besoin d&apos;assistance immédiate&#xa0;; je suis échoué</translation>
    </message>
    <message>
        <source>CB5: I require immediate assitance; I am drifting.</source>
        <translation>CB5: J&apos;ai besoin d&apos;assistance immédiate&#xa0;; je dérive.</translation>
    </message>
    <message>
        <source>CB6: I require immediate assistance; I am on fire.</source>
        <translation>CB6: J&apos;ai besoin d&apos;assistance immédiate&#xa0;; j&apos;ai le feu à bord.</translation>
    </message>
    <message>
        <source>CB7: I require immediate assitance; I have sprung a leak.</source>
        <translation>CB7: J&apos;ai besoin d&apos;assistance immédiate&#xa0;; j&apos;ai une voie d&apos;eau.</translation>
    </message>
    <message>
        <source>CS: Do you require assitance?</source>
        <translation>CS: Avez-vous besoin d&apos;assistance&#xa0;?</translation>
    </message>
    <message>
        <source>CK: Assistance is no longer required.</source>
        <translation>CK: L&apos;assistance n&apos;est plus nécessaire.</translation>
    </message>
    <message>
        <source>CV: I am unable to give assitance.</source>
        <translation>CV: Je ne suis pas en mesure de prêter assistance.</translation>
    </message>
    <message>
        <source>DX: I am sinking.</source>
        <translation>DX: Je coule.</translation>
    </message>
    <message>
        <source>ED: Your distress signals are understood.</source>
        <translation>ED: Vos signaux de détresse sont compris.</translation>
    </message>
    <message>
        <source>EF: SOS/MAYDAY has been cancelled.</source>
        <translation>EF: Le SOS/MAYDAY est annulé.</translation>
    </message>
    <message>
        <source>Will you give me my position?</source>
        <translation>Voulez-vous me donner ma position&#xa0;?</translation>
    </message>
    <message>
        <source>IL: I can only proceed at slow speed.</source>
        <translation>IL: Je ne peux faire route qu&apos;à vitesse réduite.</translation>
    </message>
    <message>
        <source>IM: I request to be escorted until further notice.</source>
        <translation>IM: Je demande à être escorté jusqu&apos;à nouvel avis.</translation>
    </message>
    <message>
        <source>IT: I am on fire.</source>
        <translation>IT: J&apos;ai le feu à bord.</translation>
    </message>
    <message>
        <source>IW: Fire is under control.</source>
        <translation>IW: L&apos;incendie est maîtrisé.</translation>
    </message>
    <message>
        <source>IX: Fire is gaining.</source>
        <translation>IX: L&apos;incendie gagne.</translation>
    </message>
    <message>
        <source>IZ: Fire has been extinguished.</source>
        <translation>IZ: L&apos;incendie est éteint.</translation>
    </message>
    <message>
        <source>JG: I am aground/in danger.</source>
        <translation>JG: Je suis échoué/en danger.</translation>
    </message>
    <message>
        <source>JH: I am aground. I am not in danger.</source>
        <translation>JH: Je suis échoué. Je ne suis pas en danger.</translation>
    </message>
    <message>
        <source>JI: Are you aground?</source>
        <translation>JI: Êtes-vous échoué&#xa0;?</translation>
    </message>
    <message>
        <source>JL: You are running risk of going aground.</source>
        <translation>JL: Vous risquez de vous échouer.</translation>
    </message>
    <message>
        <source>JO: I am afloat.</source>
        <translation>JO: Je suis à flot.</translation>
    </message>
    <message>
        <source>JW: I have sprung a leak.</source>
        <translation>JW: J&apos;ai une voie d&apos;eau.</translation>
    </message>
    <message>
        <source>JX: Leak is gaining rapidly.</source>
        <translation>JX: La voie d&apos;eau gagne rapidement.</translation>
    </message>
    <message>
        <source>KM: I can take you in tow.</source>
        <translation>KM: Je peux vous prendre en remorque.</translation>
    </message>
    <message>
        <source>KN: I cannot take you in tow.</source>
        <translation>KN: Je ne peux pas vous prendre en remorque.</translation>
    </message>
    <message>
        <source>LO: I am not in my correct position. (Used by light vessel.)</source>
        <translation>LO: Je ne suis pas à ma position correcte. (Employé par un bateau-feu.)</translation>
    </message>
    <message>
        <source>MG: You should steer course... [Course follows.]</source>
        <translation>MG: Vous devriez gouverner au cap... [Le cap suit.]</translation>
    </message>
    <message>
        <source>NC: I am in distress and require immediate assistance.</source>
        <translation>NC: Je suis en détresse et j&apos;ai besoin d&apos;assistance immédiate.</translation>
    </message>
    <message>
        <source>NG: You are in a dangerous position.</source>
        <translation>NG: Vous êtes dans une position dangereuse.</translation>
    </message>
    <message>
        <source>NH: You are clear of all dangers.</source>
        <translation>NH: Vous êtes paré de tout danger.</translation>
    </message>
    <message>
        <source>PD: Your navigation light(s) is (are) not visible.</source>
        <translation>PD: Votre ou vos feux de navigation ne sont pas visibles.</translation>
    </message>
    <message>
        <source>PH: You should steer as indicated.</source>
        <translation>PH: Vous devriez gouverner comme indiqué.</translation>
    </message>
    <message>
        <source>PI: You should maintain your present course.</source>
        <translation>PI: Vous devriez maintenir votre route actuelle.</translation>
    </message>
    <message>
        <source>PP: Keep well clear of me.</source>
        <translation>PP: Tenez-vous bien à l&apos;écart de moi.</translation>
    </message>
    <message>
        <source>QO: You should not come alongside.</source>
        <translation>QO: Vous ne devriez pas accoster.</translation>
    </message>
    <message>
        <source>QP: I will come alongside.</source>
        <translation>QP: Je vais accoster.</translation>
    </message>
    <message>
        <source>QR: I cannot come alongside.</source>
        <translation>QR: Je ne peux pas accoster.</translation>
    </message>
    <message>
        <source>QT: You should not anchor. You are going to foul my anchor.</source>
        <translation>QT: Vous ne devriez pas mouiller. Vous allez engager mon ancre.</translation>
    </message>
    <message>
        <source>RA: My anchor is foul.</source>
        <translation>RA: Mon ancre est engagée.</translation>
    </message>
    <message>
        <source>RB: I am dragging my anchor.</source>
        <translation>RB: Je chasse sur mon ancre.</translation>
    </message>
    <message>
        <source>RN: My engines are out of action.</source>
        <translation>RN: Mes machines sont hors service.</translation>
    </message>
    <message>
        <source>RY: You should proceed at slow speed when passing me (or vessel making signal).</source>
        <translation>RY: Vous devriez passer à vitesse réduite près de moi (ou du navire qui fait le signal).</translation>
    </message>
    <message>
        <source>SC: I am under way.</source>
        <translation>SC: Je fais route.</translation>
    </message>
    <message>
        <source>SD: I am not ready to get under way.</source>
        <translation>SD: Je ne suis pas prêt à appareiller.</translation>
    </message>
    <message>
        <source>SQ: You should stop or heave to.</source>
        <translation>SQ: Vous devriez stopper ou mettre en panne.</translation>
    </message>
    <message>
        <source>UM: The harbour or port is closed to traffic.</source>
        <translation>UM: Le port est fermé au trafic.</translation>
    </message>
    <message>
        <source>UN: You may enter harbour immediately.</source>
        <translation>UN: Vous pouvez entrer au port immédiatement.</translation>
    </message>
    <message>
        <source>UO: You must not enter harbour.</source>
        <translation>UO: Vous ne devez pas entrer au port.</translation>
    </message>
    <message>
        <source>UW: I wish you a pleasant voyage.</source>
        <translation>UW: Je vous souhaite une bonne traversée.</translation>
    </message>
    <message>
        <source>VJ: Gale is expected from direction indicated.</source>
        <translation>VJ: Un coup de vent est attendu de la direction indiquée.</translation>
    </message>
    <message>
        <source>VK: Storm is expected from the direction indicated.</source>
        <translation>VK: Une tempête est attendue de la direction indiquée.</translation>
    </message>
    <message>
        <source>YT: I cannot read your...</source>
        <translation>YT: Je ne peux pas lire votre...</translation>
    </message>
    <message>
        <source>YU: I am going to communicate with your station by International Code.</source>
        <translation>YU: Je vais communiquer avec votre station par le Code international.</translation>
    </message>
    <message>
        <source>YV: The groups which follow are from the International Code of Signals.</source>
        <translation>YV: Les groupes qui suivent sont du Code international de signaux.</translation>
    </message>
    <message>
        <source>ZD2: Please report me to Lloyd&apos;s of London.</source>
        <translation>ZD2: Veuillez me signaler au Lloyd&apos;s de Londres.</translation>
    </message>
    <message>
        <source>ZK: I cannot distinguish your signal.  Please repeat it by...</source>
        <translation>ZK: Je ne distingue pas votre signal. Veuillez le répéter par...</translation>
    </message>
    <message>
        <source>ZL: Your signal has been received but not understood.</source>
        <translation>ZL: Votre signal a été reçu mais non compris.</translation>
    </message>
    <message>
        <source>ZM: You should send (or speak) more slowly.</source>
        <translation>ZM: Vous devriez transmettre (ou parler) plus lentement.</translation>
    </message>
    <message>
        <source>I&apos;m in danger!</source>
        <translation>Je suis en danger&#xa0;!</translation>
    </message>
</context>
</TS>
