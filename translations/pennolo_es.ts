<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CardResult</name>
    <message>
        <source>The hoist %1</source>
        <translation>El izado %1</translation>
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
        <translation>El barco del comité de regatas</translation>
    </message>
    <message>
        <source>No signal is flying.</source>
        <translation>No se muestra ninguna señal.</translation>
    </message>
    <message>
        <source>Flying: %1.</source>
        <translation>Se muestra: %1.</translation>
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
        <translation>Banderas confundidas más a menudo</translation>
    </message>
    <message>
        <source>Asked %1, answered %2, once</source>
        <translation>Se preguntó %1 y se respondió %2, una vez</translation>
    </message>
    <message>
        <source>Asked %1, answered %2, %3 times</source>
        <translation>Se preguntó %1 y se respondió %2, %3 veces</translation>
    </message>
    <message>
        <source>Nothing mixed up yet.</source>
        <translation>Todavía no hay confusiones.</translation>
    </message>
    <message>
        <source>Asked: %1</source>
        <translation>Pregunta: %1</translation>
    </message>
    <message>
        <source>Answered: %1</source>
        <translation>Respuesta: %1</translation>
    </message>
</context>
<context>
    <name>ContrastPage</name>
    <message>
        <source>Contrast round</source>
        <translation>Ronda de contraste</translation>
    </message>
    <message>
        <source>The dashed line goes round the part where the two flags differ.</source>
        <translation>La línea discontinua rodea la parte en la que las dos banderas difieren.</translation>
    </message>
    <message>
        <source>Ho&amp;me</source>
        <translation>&amp;Inicio</translation>
    </message>
    <message>
        <source>Which flag is this?</source>
        <translation>¿Qué bandera es esta?</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Pregunta siguiente</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Otra vez</translation>
    </message>
    <message>
        <source>Another contrast round on the same pairs</source>
        <translation>Otra ronda de contraste con los mismos pares</translation>
    </message>
    <message>
        <source>Pair %1 of %2: look at what tells them apart</source>
        <translation>Par %1 de %2: fíjese en lo que las distingue</translation>
    </message>
    <message>
        <source>Look at what tells them apart</source>
        <translation>Fíjese en lo que las distingue</translation>
    </message>
    <message>
        <source>&amp;Start the questions</source>
        <translation>&amp;Empezar las preguntas</translation>
    </message>
    <message>
        <source>Next &amp;pair</source>
        <translation>Siguiente &amp;par</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Pregunta %1 de %2</translation>
    </message>
    <message>
        <source>The flag asked about</source>
        <translation>La bandera por la que se pregunta</translation>
    </message>
    <message>
        <source>✓ Right: %1.</source>
        <translation>✓ Correcto: %1.</translation>
    </message>
    <message>
        <source>✗ It is %1, not %2. %3</source>
        <translation>✗ Es %1, no %2. %3</translation>
    </message>
    <message>
        <source>This answer could not be saved: %1</source>
        <translation>No se pudo guardar esta respuesta: %1</translation>
    </message>
    <message>
        <source>&amp;See the result</source>
        <translation>&amp;Ver el resultado</translation>
    </message>
    <message>
        <source>%1 of %2 told apart right.</source>
        <translation>%1 de %2 distinguidas correctamente.</translation>
    </message>
</context>
<context>
    <name>DayChart</name>
    <message>
        <source>Answers per day over the last %1 days</source>
        <translation>Respuestas por día en los últimos %1 días</translation>
    </message>
    <message>
        <source>%1 answers in all, %2 of them right; at most %3 on one day</source>
        <translation>%1 respuestas en total, %2 de ellas correctas; como máximo %3 en un día</translation>
    </message>
    <message>
        <source>All answers</source>
        <translation>Todas las respuestas</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Respuestas correctas</translation>
    </message>
</context>
<context>
    <name>ExamSheet</name>
    <message>
        <source>Your answers</source>
        <translation>Sus respuestas</translation>
    </message>
    <message>
        <source>Identity of the sending station</source>
        <translation>Identidad de la estación que transmite</translation>
    </message>
    <message>
        <source>&amp;Identity (after DE):</source>
        <translation>Ide&amp;ntidad (tras DE):</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grupo %1</translation>
    </message>
    <message>
        <source>Group &amp;%1:</source>
        <translation>Grupo &amp;%1:</translation>
    </message>
    <message>
        <source>Code group %1</source>
        <translation>Grupo de código %1</translation>
    </message>
    <message>
        <source>Meaning of code group %1</source>
        <translation>Significado del grupo de código %1</translation>
    </message>
    <message>
        <source>Code group %1:</source>
        <translation>Grupo de código %1:</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminar</translation>
    </message>
    <message>
        <source>Finish the exam</source>
        <translation>Terminar el examen</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Result of the exam, part by part</source>
        <translation>Resultado del examen, parte por parte</translation>
    </message>
    <message>
        <source>Score of the exam</source>
        <translation>Puntuación del examen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identidad</translation>
    </message>
    <message>
        <source>Choose its meaning</source>
        <translation>Elija su significado</translation>
    </message>
    <message numerus="yes">
        <source>%n of your answers are still empty, and an empty answer scores nothing. Finish the exam now?</source>
        <translation>
            <numerusform>%n de sus respuestas sigue vacía, y una respuesta vacía no puntúa. ¿Terminar el examen ahora?</numerusform>
            <numerusform>%n de sus respuestas siguen vacías, y una respuesta vacía no puntúa. ¿Terminar el examen ahora?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Finish now</source>
        <translation>&amp;Terminar ahora</translation>
    </message>
    <message>
        <source>&amp;Go back to the answers</source>
        <translation>&amp;Volver a las respuestas</translation>
    </message>
    <message>
        <source>%1 %2 not typed</source>
        <translation>%1 %2 no escrito</translation>
    </message>
    <message>
        <source>%1 %2 out of place</source>
        <translation>%1 %2 fuera de lugar</translation>
    </message>
    <message>
        <source>%1 %2 read as %3</source>
        <translation>%1 %2 leído como %3</translation>
    </message>
    <message numerus="yes">
        <source>%n extra character(s) typed</source>
        <translation>
            <numerusform>%n carácter de más escrito</numerusform>
            <numerusform>%n caracteres de más escritos</numerusform>
        </translation>
    </message>
    <message>
        <source>The meaning of code group %1</source>
        <translation>El significado del grupo de código %1</translation>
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
        <translation>Pennolo: examen</translation>
    </message>
    <message>
        <source>Exam</source>
        <translation>Examen</translation>
    </message>
    <message>
        <source>Every question of the set, in a random order, with nothing told until the end. Answers count towards your schedule.</source>
        <translation>Todas las preguntas de la serie, en orden aleatorio, sin decir nada hasta el final. Las respuestas cuentan para su plan de repaso.</translation>
    </message>
    <message>
        <source>Set of questions</source>
        <translation>Serie de preguntas</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Tiempo límite</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>&amp;Time limit:</source>
        <translation>&amp;Tiempo límite:</translation>
    </message>
    <message>
        <source>&amp;Start exam</source>
        <translation>&amp;Empezar el examen</translation>
    </message>
    <message>
        <source>Start the exam</source>
        <translation>Empezar el examen</translation>
    </message>
    <message>
        <source>&amp;Finish now</source>
        <translation>&amp;Terminar ahora</translation>
    </message>
    <message>
        <source>Finish the exam now, leaving the rest unanswered</source>
        <translation>Terminar el examen ahora y dejar el resto sin responder</translation>
    </message>
    <message>
        <source>&amp;Retake the missed ones</source>
        <translation>&amp;Repetir las falladas</translation>
    </message>
    <message>
        <source>Retake the missed ones</source>
        <translation>Repetir las falladas</translation>
    </message>
    <message>
        <source>&amp;New exam</source>
        <translation>&amp;Nuevo examen</translation>
    </message>
    <message>
        <source>Choose a new exam</source>
        <translation>Elegir un nuevo examen</translation>
    </message>
    <message>
        <source>Nothing was missed in the last exam.</source>
        <translation>No se falló nada en el último examen.</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Tiempo restante: %1</translation>
    </message>
    <message>
        <source>Question %1 of %2 · %3</source>
        <translation>Pregunta %1 de %2 · %3</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%1 de %2 correctas</translation>
    </message>
    <message>
        <source>Time taken: %1</source>
        <translation>Tiempo empleado: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (one question)</source>
        <translation>%1 (una pregunta)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n questions)</source>
        <translation>
            <numerusform>%1 (%n pregunta)</numerusform>
            <numerusform>%1 (%n preguntas)</numerusform>
        </translation>
    </message>
    <message>
        <source>Time taken: %1 (the time ran out)</source>
        <translation>Tiempo empleado: %1 (se agotó el tiempo)</translation>
    </message>
    <message>
        <source>One answer could not be saved. %1</source>
        <translation>No se pudo guardar una respuesta. %1</translation>
    </message>
    <message numerus="yes">
        <source>%n answers could not be saved. %1</source>
        <translation>
            <numerusform>No se pudo guardar %n respuesta. %1</numerusform>
            <numerusform>No se pudieron guardar %n respuestas. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Exam number</source>
        <translation>Número de examen</translation>
    </message>
    <message>
        <source>a new one</source>
        <translation>uno nuevo</translation>
    </message>
    <message>
        <source>E&amp;xam number:</source>
        <translation>Número de e&amp;xamen:</translation>
    </message>
    <message>
        <source>Leave it empty for a new exam, or type one from an earlier result to sit the same exam again.</source>
        <translation>Déjelo vacío para un examen nuevo, o escriba el de un resultado anterior para repetir el mismo examen.</translation>
    </message>
    <message>
        <source>%1: the course&apos;s exam (%2 questions)</source>
        <translation>%1: el examen del curso (%2 preguntas)</translation>
    </message>
    <message>
        <source>Substitutes: make and read hoists (%1 questions)</source>
        <translation>Repetidores: componer y leer izados (%1 preguntas)</translation>
    </message>
    <message>
        <source>The hoists are asked in the hoist drill&apos;s window.</source>
        <translation>Los izados se preguntan en la ventana del ejercicio de izados.</translation>
    </message>
    <message>
        <source>Every question of the course &quot;%1&quot;, each in the direction the course asks it.</source>
        <translation>Todas las preguntas del curso «%1», cada una en el sentido en que el curso la hace.</translation>
    </message>
    <message numerus="yes">
        <source>⚠ %n answer(s) of this exam could not be saved so far. %1</source>
        <translation>
            <numerusform>⚠ Hasta ahora no se ha podido guardar %n respuesta de este examen. %1</numerusform>
            <numerusform>⚠ Hasta ahora no se han podido guardar %n respuestas de este examen. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · exam number %2: type it in to sit the same exam again.</source>
        <translation>%1 · examen número %2: escríbalo para repetir el mismo examen.</translation>
    </message>
    <message>
        <source>End the exam?</source>
        <translation>¿Terminar el examen?</translation>
    </message>
    <message>
        <source>End the exam now? The questions not yet answered count as missed.</source>
        <translation>¿Terminar el examen ahora? Las preguntas aún sin responder cuentan como falladas.</translation>
    </message>
    <message>
        <source>&amp;End the exam</source>
        <translation>&amp;Terminar el examen</translation>
    </message>
    <message>
        <source>&amp;Go on</source>
        <translation>&amp;Seguir</translation>
    </message>
    <message>
        <source>S&amp;et:</source>
        <translation>&amp;Serie:</translation>
    </message>
    <message>
        <source>✓ Passed: the pass mark is %1 of %2 right (%3 %).</source>
        <translation>✓ Aprobado: para aprobar hacen falta %1 respuestas correctas de %2 (%3 %).</translation>
    </message>
    <message>
        <source>✗ Not passed: the pass mark is %1 of %2 right (%3 %).</source>
        <translation>✗ No aprobado: para aprobar hacen falta %1 respuestas correctas de %2 (%3 %).</translation>
    </message>
    <message>
        <source>The exam under way ends here, without its result; the answers given so far are kept.</source>
        <translation>El examen en curso termina aquí, sin su resultado; las respuestas dadas hasta ahora se guardan.</translation>
    </message>
    <message>
        <source>Ho&amp;me</source>
        <translation>&amp;Inicio</translation>
    </message>
    <message>
        <source>Count s&amp;low answers as wrong</source>
        <translation>Contar las respuestas &amp;lentas como incorrectas</translation>
    </message>
    <message>
        <source>A right answer slower than its limit scores nothing and is practised again soon.</source>
        <translation>Una respuesta correcta más lenta que su límite no puntúa y vuelve pronto a practicarse.</translation>
    </message>
</context>
<context>
    <name>FeedbackView</name>
    <message>
        <source>Pressed the wrong one? %1 takes the answer back.</source>
        <translation>¿Se equivocó de tecla? %1 retira la respuesta.</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Siguiente pregunta</translation>
    </message>
    <message>
        <source>A new flag: have a good look before it is asked.</source>
        <translation>Una bandera nueva: mírela bien antes de que se le pregunte.</translation>
    </message>
    <message>
        <source>A new signal: have a good look before it is asked.</source>
        <translation>Una señal nueva: mírela bien antes de que se le pregunte.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>&amp;Ask me</source>
        <translation>&amp;Pregúnteme</translation>
    </message>
    <message>
        <source>Ask the question</source>
        <translation>Hacer la pregunta</translation>
    </message>
    <message>
        <source>✓ Right!</source>
        <translation>✓ ¡Correcto!</translation>
    </message>
    <message>
        <source>✗ Not quite: compare the two.</source>
        <translation>✗ No del todo: compare los dos.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Correcta</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Incorrecta</translation>
    </message>
    <message>
        <source>✗ You answered</source>
        <translation>✗ Su respuesta</translation>
    </message>
    <message>
        <source>✓ The answer</source>
        <translation>✓ La respuesta</translation>
    </message>
    <message>
        <source>✓ Right, but slow: %1 s</source>
        <translation>✓ Correcto, pero lento: %1 s</translation>
    </message>
</context>
<context>
    <name>FlagLayouts</name>
    <message>
        <source>A pennant in three upright bands: light, dark, light.</source>
        <translation>Un gallardete en tres franjas verticales: clara, oscura, clara.</translation>
    </message>
    <message>
        <source>A white pennant with a dark disc near the hoist.</source>
        <translation>Un gallardete blanco con un disco oscuro cerca del asta.</translation>
    </message>
    <message>
        <source>A dark pennant with a white disc near the hoist.</source>
        <translation>Un gallardete oscuro con un disco blanco cerca del asta.</translation>
    </message>
    <message>
        <source>A pennant in three upright bands: dark, white, dark.</source>
        <translation>Un gallardete en tres franjas verticales: oscura, blanca, oscura.</translation>
    </message>
    <message>
        <source>A dark pennant with a white cross near the hoist.</source>
        <translation>Un gallardete oscuro con una cruz blanca cerca del asta.</translation>
    </message>
    <message>
        <source>A pennant in two upright halves: light at the hoist, dark at the fly.</source>
        <translation>Un gallardete en dos mitades verticales: clara junto al asta, oscura en el batiente.</translation>
    </message>
    <message>
        <source>A pennant in two horizontal halves: black above, white below.</source>
        <translation>Un gallardete en dos mitades horizontales: negra arriba, blanca abajo.</translation>
    </message>
    <message>
        <source>A pennant in two horizontal halves: light above, dark below.</source>
        <translation>Un gallardete en dos mitades horizontales: clara arriba, oscura abajo.</translation>
    </message>
    <message>
        <source>A white pennant with a dark cross near the hoist.</source>
        <translation>Un gallardete blanco con una cruz oscura cerca del asta.</translation>
    </message>
    <message>
        <source>A pennant in quarters: white and black above, dark and light below.</source>
        <translation>Un gallardete cuartelado: blanco y negro arriba, oscuro y claro abajo.</translation>
    </message>
    <message>
        <source>Swallow-tailed, in two upright halves: white at the hoist, dark at the fly.</source>
        <translation>Con cola de golondrina, en dos mitades verticales: blanca junto al asta, oscura en el batiente.</translation>
    </message>
    <message>
        <source>Swallow-tailed and plain dark; to some eyes nearly black.</source>
        <translation>Con cola de golondrina, lisa y oscura; para algunos ojos casi negra.</translation>
    </message>
    <message>
        <source>Five horizontal stripes: dark, white, dark, white, dark.</source>
        <translation>Cinco franjas horizontales: oscura, blanca, oscura, blanca, oscura.</translation>
    </message>
    <message>
        <source>Three horizontal bands: light, a broad dark band, light.</source>
        <translation>Tres franjas horizontales: clara, una franja oscura ancha, clara.</translation>
    </message>
    <message>
        <source>Two horizontal halves, both dark, told apart by hue alone: no cue of lightness is left.</source>
        <translation>Dos mitades horizontales, ambas oscuras, que solo el tono distingue: la claridad no da ninguna pista.</translation>
    </message>
    <message>
        <source>White, with a dark diamond whose corners touch the middle of each edge.</source>
        <translation>Blanca, con un rombo oscuro cuyos vértices tocan el centro de cada borde.</translation>
    </message>
    <message>
        <source>Six upright stripes, light and dark in turn, light at the hoist.</source>
        <translation>Seis franjas verticales, claras y oscuras alternas, clara junto al asta.</translation>
    </message>
    <message>
        <source>Two upright halves: white at the hoist, dark at the fly. Like K, but the hoist half is whiter.</source>
        <translation>Dos mitades verticales: blanca junto al asta, oscura en el batiente. Como K, pero la mitad del asta es más blanca.</translation>
    </message>
    <message>
        <source>Light, with a black disc in the middle.</source>
        <translation>Clara, con un disco negro en el centro.</translation>
    </message>
    <message>
        <source>Three equal horizontal bands: dark, white, dark.</source>
        <translation>Tres franjas horizontales iguales: oscura, blanca, oscura.</translation>
    </message>
    <message>
        <source>Two upright halves: light at the hoist, dark at the fly. Like H, but the hoist half is a little darker.</source>
        <translation>Dos mitades verticales: clara junto al asta, oscura en el batiente. Como H, pero la mitad del asta es algo más oscura.</translation>
    </message>
    <message>
        <source>Quarters, light and black: light at the upper hoist and the lower fly.</source>
        <translation>Cuartelada, clara y negra: clara arriba junto al asta y abajo en el batiente.</translation>
    </message>
    <message>
        <source>Dark, with a white diagonal cross from corner to corner.</source>
        <translation>Oscura, con una cruz blanca en aspa de esquina a esquina.</translation>
    </message>
    <message>
        <source>Chequered, four by four, dark and white, dark at the upper hoist.</source>
        <translation>Ajedrezada, cuatro por cuatro, oscura y blanca, oscura arriba junto al asta.</translation>
    </message>
    <message>
        <source>Cut diagonally from the upper hoist corner to the lower fly corner: light below, dark above.</source>
        <translation>Partida en diagonal desde la esquina superior del asta hasta la esquina inferior del batiente: clara abajo, oscura arriba.</translation>
    </message>
    <message>
        <source>A dark field with a white rectangle in the middle.</source>
        <translation>Un fondo oscuro con un rectángulo blanco en el centro.</translation>
    </message>
    <message>
        <source>Plain light, with no pattern.</source>
        <translation>Lisa y clara, sin dibujo.</translation>
    </message>
    <message>
        <source>Dark, with a light upright cross through the middle.</source>
        <translation>Oscura, con una cruz recta clara que pasa por el centro.</translation>
    </message>
    <message>
        <source>A white field with a dark rectangle in the middle.</source>
        <translation>Un fondo blanco con un rectángulo oscuro en el centro.</translation>
    </message>
    <message>
        <source>Three upright bands: dark, white, dark.</source>
        <translation>Tres franjas verticales: oscura, blanca, oscura.</translation>
    </message>
    <message>
        <source>Quarters, dark and white: dark at the upper hoist and the lower fly.</source>
        <translation>Cuartelada, oscura y blanca: oscura arriba junto al asta y abajo en el batiente.</translation>
    </message>
    <message>
        <source>White, with a dark diagonal cross from corner to corner.</source>
        <translation>Blanca, con una cruz oscura en aspa de esquina a esquina.</translation>
    </message>
    <message>
        <source>A dark border, a white frame inside it and a dark centre.</source>
        <translation>Un borde oscuro, un marco blanco dentro y un centro oscuro.</translation>
    </message>
    <message>
        <source>White, with a dark upright cross through the middle.</source>
        <translation>Blanca, con una cruz recta oscura que pasa por el centro.</translation>
    </message>
    <message>
        <source>Diagonal stripes, light and dark in turn.</source>
        <translation>Franjas diagonales, claras y oscuras alternas.</translation>
    </message>
    <message>
        <source>Four triangles meeting in the middle: black at the hoist, light at the top, dark at the fly and at the bottom.</source>
        <translation>Cuatro triángulos que se juntan en el centro: negro junto al asta, claro arriba, oscuros en el batiente y abajo.</translation>
    </message>
    <message>
        <source>A triangular pennant, dark, with a light triangle at the hoist.</source>
        <translation>Un gallardete triangular oscuro, con un triángulo claro junto al asta.</translation>
    </message>
    <message>
        <source>A triangular pennant in two upright halves: dark at the hoist, white at the point.</source>
        <translation>Un gallardete triangular en dos mitades verticales: oscura junto al asta, blanca en la punta.</translation>
    </message>
    <message>
        <source>A triangular pennant in three horizontal bands: white, black, white.</source>
        <translation>Un gallardete triangular en tres franjas horizontales: blanca, negra, blanca.</translation>
    </message>
    <message>
        <source>A pennant in five upright stripes: dark, white, dark, white, dark.</source>
        <translation>Un gallardete en cinco franjas verticales: oscura, blanca, oscura, blanca, oscura.</translation>
    </message>
</context>
<context>
    <name>FlagPicture</name>
    <message>
        <source>No flag</source>
        <translation>Ninguna bandera</translation>
    </message>
    <message>
        <source>A picture of a flag</source>
        <translation>La imagen de una bandera</translation>
    </message>
    <message>
        <source>A picture of a hoist of %1 flags</source>
        <translation>La imagen de un izado de %1 banderas</translation>
    </message>
</context>
<context>
    <name>FlagTable</name>
    <message>
        <source>Numeral pennant %1</source>
        <translation>Gallardete numeral %1</translation>
    </message>
    <message>
        <source>Flag %1, %2</source>
        <translation>Bandera %1, %2</translation>
    </message>
    <message>
        <source>Code and answering pennant</source>
        <translation>Gallardete característico y de contestación</translation>
    </message>
    <message>
        <source>No special meaning.</source>
        <translation>Sin significado especial.</translation>
    </message>
    <message>
        <source>I have a diver down; keep well clear at slow speed.</source>
        <translation>Tengo un buzo sumergido; manténgase bien alejado y a poca velocidad.</translation>
    </message>
    <message>
        <source>I am taking in, or discharging, or carrying dangerous goods.</source>
        <translation>Estoy cargando, descargando o transportando mercancías peligrosas.</translation>
    </message>
    <message>
        <source>Yes (affirmative or &apos;Significance of previous group should be read in affirmative&apos;).</source>
        <translation>Sí (afirmativo, o «El significado del grupo anterior debe leerse en afirmativo»).</translation>
    </message>
    <message>
        <source>Keep clear of me; I am manoeuvring with difficulty.</source>
        <translation>Manténgase alejado de mí; maniobro con dificultad.</translation>
    </message>
    <message>
        <source>I am altering my course to starboard.</source>
        <translation>Estoy cambiando mi rumbo a estribor.</translation>
    </message>
    <message>
        <source>I am disabled; communicate with me.</source>
        <translation>Estoy averiado; comuníquese conmigo.</translation>
    </message>
    <message>
        <source>I require a pilot (Fishing boat operating in close proximity: &apos;I am hauling nets&apos;).</source>
        <translation>Necesito práctico (buque pesquero faenando muy cerca: «Estoy cobrando las redes»).</translation>
    </message>
    <message>
        <source>I have a pilot on board.</source>
        <translation>Tengo práctico a bordo.</translation>
    </message>
    <message>
        <source>I am altering my course to port.</source>
        <translation>Estoy cambiando mi rumbo a babor.</translation>
    </message>
    <message>
        <source>I am on fire and have dangerous cargo on board: keep well clear of me.</source>
        <translation>Tengo fuego a bordo y llevo carga peligrosa: manténgase bien alejado de mí.</translation>
    </message>
    <message>
        <source>I wish to communicate with you.</source>
        <translation>Deseo comunicar con usted.</translation>
    </message>
    <message>
        <source>You should stop your vessel immediately.</source>
        <translation>Debe parar su buque inmediatamente.</translation>
    </message>
    <message>
        <source>My vessel is stopped and making no way through the water.</source>
        <translation>Mi buque está parado y sin arrancada.</translation>
    </message>
    <message>
        <source>No (negative or &apos;Significance of previous group should be read in negative&apos;).</source>
        <translation>No (negativo, o «El significado del grupo anterior debe leerse en negativo»).</translation>
    </message>
    <message>
        <source>Man overboard.</source>
        <translation>Hombre al agua.</translation>
    </message>
    <message>
        <source>In harbour: all aboard -- vessel is about to leave.</source>
        <translation>En puerto: todo el mundo a bordo; el buque va a zarpar.</translation>
    </message>
    <message>
        <source>My vessel is healthy and I request free pratique.</source>
        <translation>Mi buque está sano y solicito libre plática.</translation>
    </message>
    <message>
        <source>No single-letter meaning.</source>
        <translation>Sin significado como letra sola.</translation>
    </message>
    <message>
        <source>I am operating astern propulsion.</source>
        <translation>Estoy dando atrás.</translation>
    </message>
    <message>
        <source>Keep clear of me; I am engaged in pair trawling.</source>
        <translation>Manténgase alejado de mí; estoy pescando al arrastre en pareja.</translation>
    </message>
    <message>
        <source>You are running into danger.</source>
        <translation>Se dirige usted hacia un peligro.</translation>
    </message>
    <message>
        <source>I require assistance.</source>
        <translation>Necesito asistencia.</translation>
    </message>
    <message>
        <source>I require medical assistance.</source>
        <translation>Necesito asistencia médica.</translation>
    </message>
    <message>
        <source>Stop carrying out your intentions and watch for my signals.</source>
        <translation>Deje de ejecutar sus intenciones y preste atención a mis señales.</translation>
    </message>
    <message>
        <source>I am dragging my anchor.</source>
        <translation>Estoy garreando.</translation>
    </message>
    <message>
        <source>I require a tug.  By a fishing boat: &apos;I am shooting nets&apos;.</source>
        <translation>Necesito remolcador. Por un buque pesquero: «Estoy largando las redes».</translation>
    </message>
    <message>
        <source>(Also full stop or decimal point.) </source>
        <translation>(También punto final o coma decimal.) </translation>
    </message>
</context>
<context>
    <name>FlashPage</name>
    <message>
        <source>Clear</source>
        <translation>Nítida</translation>
    </message>
    <message>
        <source>Flying in the wind</source>
        <translation>Ondeando al viento</translation>
    </message>
    <message>
        <source>Seen from the other side</source>
        <translation>Vista desde el otro lado</translation>
    </message>
    <message>
        <source>Small and far away</source>
        <translation>Pequeña y lejana</translation>
    </message>
    <message>
        <source>Against the light</source>
        <translation>A contraluz</translation>
    </message>
    <message>
        <source>At dusk</source>
        <translation>Al anochecer</translation>
    </message>
    <message>
        <source>Single flags</source>
        <translation>Banderas sueltas</translation>
    </message>
    <message>
        <source>Two-flag hoists</source>
        <translation>Izados de dos banderas</translation>
    </message>
    <message>
        <source>Both, each timed on its own</source>
        <translation>Ambos, cada uno con su propio tiempo</translation>
    </message>
    <message>
        <source>Pennolo flash round</source>
        <translation>Pennolo – ronda relámpago</translation>
    </message>
    <message>
        <source>Each flag or hoist is shown for a moment and then covered. Type its key, or the signal&apos;s two letters, as soon as you know it. After three right answers in a row the next picture shows for less time, after a wrong one for longer, until the round finds the shortest glimpse at which you still know four in five. A round takes sixty pictures or two minutes.</source>
        <translation>Cada bandera o izado se muestra un instante y luego se tapa. Escriba su tecla, o las dos letras de la señal, en cuanto lo reconozca. Tras tres respuestas correctas seguidas, la imagen siguiente se muestra menos tiempo; tras una incorrecta, más tiempo, hasta que la ronda encuentra el vistazo más breve con el que aún reconoce cuatro de cada cinco. Una ronda consta de sesenta imágenes o dura dos minutos.</translation>
    </message>
    <message>
        <source>What the round shows</source>
        <translation>Lo que muestra la ronda</translation>
    </message>
    <message>
        <source>Mixed: a different way for each picture</source>
        <translation>Mezclado: una condición distinta para cada imagen</translation>
    </message>
    <message>
        <source>How the flags are seen</source>
        <translation>Cómo se ven las banderas</translation>
    </message>
    <message>
        <source>S&amp;een:</source>
        <translation>&amp;Vista:</translation>
    </message>
    <message>
        <source>Ho&amp;me</source>
        <translation>&amp;Inicio</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <source>Start the flash round</source>
        <translation>Empezar la ronda relámpago</translation>
    </message>
    <message>
        <source>The picture, shown for a moment and then covered</source>
        <translation>La imagen, mostrada un instante y luego tapada</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>Stop the round</source>
        <translation>Detener la ronda</translation>
    </message>
    <message>
        <source>Your answers, each with the time its picture was shown</source>
        <translation>Sus respuestas, cada una con el tiempo que se mostró su imagen</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Otra vez</translation>
    </message>
    <message>
        <source>Another flash round</source>
        <translation>Otra ronda relámpago</translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Imagen %1 de %2</translation>
    </message>
    <message>
        <source>Type the signal&apos;s two letters.</source>
        <translation>Escriba las dos letras de la señal.</translation>
    </message>
    <message>
        <source>Type the flag&apos;s key.</source>
        <translation>Escriba la tecla de la bandera.</translation>
    </message>
    <message>
        <source>Shown for %1 ms.</source>
        <translation>Mostrada %1 ms.</translation>
    </message>
    <message>
        <source>✓ Right: %1. %2</source>
        <translation>✓ Correcto: %1. %2</translation>
    </message>
    <message>
        <source>✗ It was %1, not %2. %3</source>
        <translation>✗ Era %1, no %2. %3</translation>
    </message>
    <message>
        <source>This answer could not be saved: %1</source>
        <translation>No se pudo guardar esta respuesta: %1</translation>
    </message>
    <message>
        <source>Single flags: you know four in five at a glimpse of %1 ms.</source>
        <translation>Banderas sueltas: reconoce cuatro de cada cinco con un vistazo de %1 ms.</translation>
    </message>
    <message>
        <source>Two-flag hoists: you know four in five at a glimpse of %1 ms.</source>
        <translation>Izados de dos banderas: reconoce cuatro de cada cinco con un vistazo de %1 ms.</translation>
    </message>
    <message>
        <source>%1, shown for %2 ms</source>
        <translation>%1, mostrado %2 ms</translation>
    </message>
    <message>
        <source>The flash round under way stops without its threshold; the answers given so far stay in your progress.</source>
        <translation>La ronda relámpago en curso se detiene sin su umbral; las respuestas dadas hasta ahora se quedan en su progreso.</translation>
    </message>
    <message>
        <source>&amp;Stop the round</source>
        <translation>&amp;Detener la ronda</translation>
    </message>
    <message>
        <source>&amp;Go on</source>
        <translation>&amp;Seguir</translation>
    </message>
    <message>
        <source>S&amp;how:</source>
        <translation>&amp;Mostrar:</translation>
    </message>
    <message>
        <source>Single flags: the display time did not settle (it turned fewer than six times between shorter and longer).</source>
        <translation>Banderas sueltas: el tiempo de exposición no se ha estabilizado (cambió de sentido menos de seis veces entre más corto y más largo).</translation>
    </message>
    <message>
        <source>Two-flag hoists: the display time did not settle (it turned fewer than six times between shorter and longer).</source>
        <translation>Izados de dos banderas: el tiempo de exposición no se ha estabilizado (cambió de sentido menos de seis veces entre más corto y más largo).</translation>
    </message>
    <message>
        <source>%1 (%2), shown for %3 ms</source>
        <translation>%1 (%2), mostrado %3 ms</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <source>The flag board and the two-flag signals</source>
        <translation>El tablero de banderas y las señales de dos banderas</translation>
    </message>
    <message>
        <source>The home, courses and readiness</source>
        <translation>El inicio, los cursos y la preparación</translation>
    </message>
    <message>
        <source>Practice and how reviews are spaced</source>
        <translation>La práctica y cómo se espacian los repasos</translation>
    </message>
    <message>
        <source>Progress and exams</source>
        <translation>Progreso y exámenes</translation>
    </message>
    <message>
        <source>The signal lamp and printing</source>
        <translation>La lámpara de señales y la impresión</translation>
    </message>
    <message>
        <source>Hoists and substitutes</source>
        <translation>Izados y repetidores</translation>
    </message>
    <message>
        <source>Settings, Preferences and your files</source>
        <translation>Ajustes, preferencias y sus archivos</translation>
    </message>
    <message>
        <source>Pennolo guide</source>
        <translation>Guía de Pennolo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Guide page</source>
        <translation>Página de la guía</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>B&amp;uscar:</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Texto que buscar</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>Find the previous one</source>
        <translation>Buscar el anterior</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Find the next one</source>
        <translation>Buscar el siguiente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 – Pennolo guide</source>
        <translation>%1 – Guía de Pennolo</translation>
    </message>
    <message>
        <source>Went round the guide.</source>
        <translation>La búsqueda ha dado la vuelta a la guía.</translation>
    </message>
    <message>
        <source>Found on the page “%1”.</source>
        <translation>Encontrado en la página «%1».</translation>
    </message>
    <message>
        <source>Not found in the guide.</source>
        <translation>No se encuentra en la guía.</translation>
    </message>
    <message>
        <source>Sending Morse with the key</source>
        <translation>Transmitir Morse con el manipulador</translation>
    </message>
    <message>
        <source>Racing signals</source>
        <translation>Las señales de regata</translation>
    </message>
    <message>
        <source>Flags you mix up, and colour vision</source>
        <translation>Las banderas que confunde, y la visión de los colores</translation>
    </message>
    <message>
        <source>As seen with protanopia (simulated)</source>
        <translation>Tal como las ve una persona con protanopía (simulación)</translation>
    </message>
    <message>
        <source>As seen with deuteranopia (simulated)</source>
        <translation>Tal como las ve una persona con deuteranopía (simulación)</translation>
    </message>
    <message>
        <source>As seen with tritanopia (simulated)</source>
        <translation>Tal como las ve una persona con tritanopía (simulación)</translation>
    </message>
</context>
<context>
    <name>HoistDrillWindow</name>
    <message>
        <source>Pennolo hoist drill</source>
        <translation>Pennolo – ejercicio de izados</translation>
    </message>
    <message>
        <source>Hoist drill</source>
        <translation>Ejercicio de izados</translation>
    </message>
    <message>
        <source>Questions to ask</source>
        <translation>Preguntas que hacer</translation>
    </message>
    <message>
        <source>Both, taking turns</source>
        <translation>Ambas, por turnos</translation>
    </message>
    <message>
        <source>Make the hoist</source>
        <translation>Componer el izado</translation>
    </message>
    <message>
        <source>Read the hoist</source>
        <translation>Leer el izado</translation>
    </message>
    <message>
        <source>&amp;Questions:</source>
        <translation>&amp;Preguntas:</translation>
    </message>
    <message>
        <source>The group</source>
        <translation>El grupo</translation>
    </message>
    <message>
        <source>The hoist, from the top</source>
        <translation>El izado, desde arriba</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Su respuesta</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Corrección</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Comprobar</translation>
    </message>
    <message>
        <source>Check the answer, or go on</source>
        <translation>Comprobar la respuesta, o seguir</translation>
    </message>
    <message numerus="yes">
        <source>Exam &quot;Substitutes&quot;: %n right of %1.</source>
        <translation>
            <numerusform>Examen «Repetidores»: %n correcta de %1.</numerusform>
            <numerusform>Examen «Repetidores»: %n correctas de %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Make the hoist: type its flags with the keys, top first (, . / substitutes, # answering pennant).</source>
        <translation>Componga el izado: escriba sus banderas con las teclas, la de arriba primero (, . / repetidores, # gallardete de contestación).</translation>
    </message>
    <message>
        <source>Read the hoist: type the group it reads (. for the decimal point).</source>
        <translation>Lea el izado: escriba el grupo que indica (. para el punto decimal).</translation>
    </message>
    <message numerus="yes">
        <source>%n right of %1 answered.</source>
        <translation>
            <numerusform>%n correcta de %1 respondidas.</numerusform>
            <numerusform>%n correctas de %1 respondidas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Exam &quot;Substitutes&quot;: question %1 of %2.</source>
        <translation>Examen «Repetidores»: pregunta %1 de %2.</translation>
    </message>
    <message>
        <source>✓ Right: %1 is hoisted %2.</source>
        <translation>✓ Correcto: %1 se iza %2.</translation>
    </message>
    <message>
        <source>✓ Right: the hoist reads %1.</source>
        <translation>✓ Correcto: el izado indica %1.</translation>
    </message>
    <message>
        <source>Your hoist %1 reads %2.</source>
        <translation>Su izado %1 indica %2.</translation>
    </message>
    <message>
        <source>✗ Not quite. %1 The hoist of %2 is %3.</source>
        <translation>✗ No del todo. %1 El izado de %2 es %3.</translation>
    </message>
    <message>
        <source>✗ Not quite: you read %1, and the hoist reads %2.</source>
        <translation>✗ No del todo: usted leyó %1, y el izado indica %2.</translation>
    </message>
    <message>
        <source>⚠ One answer of this exam could not be saved. %1</source>
        <translation>⚠ No se ha podido guardar una respuesta de este examen. %1</translation>
    </message>
    <message numerus="yes">
        <source>⚠ %n answers of this exam could not be saved. %1</source>
        <translation>
            <numerusform>⚠ No se ha podido guardar %n respuesta de este examen. %1</numerusform>
            <numerusform>⚠ No se han podido guardar %n respuestas de este examen. %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them could not be saved.</source>
        <translation>
            <numerusform>No se ha podido guardar %n de ellas.</numerusform>
            <numerusform>No se han podido guardar %n de ellas.</numerusform>
        </translation>
    </message>
    <message>
        <source>⚠ This answer could not be saved. %1</source>
        <translation>⚠ No se ha podido guardar esta respuesta. %1</translation>
    </message>
    <message>
        <source>The exam &quot;Substitutes&quot; under way ends here, without its result; the answers given so far are kept.</source>
        <translation>El examen «Repetidores» en curso termina aquí, sin su resultado; las respuestas dadas hasta ahora se guardan.</translation>
    </message>
    <message>
        <source>End the exam?</source>
        <translation>¿Terminar el examen?</translation>
    </message>
    <message>
        <source>End the exam &quot;Substitutes&quot; now? The questions not yet answered count as missed.</source>
        <translation>¿Terminar ahora el examen «Repetidores»? Las preguntas aún sin responder cuentan como falladas.</translation>
    </message>
    <message>
        <source>&amp;End the exam</source>
        <translation>&amp;Terminar el examen</translation>
    </message>
    <message>
        <source>&amp;Go on</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>Ho&amp;me</source>
        <translation>&amp;Inicio</translation>
    </message>
    <message>
        <source>Make the hoist of %1</source>
        <translation>Componer el izado de %1</translation>
    </message>
    <message>
        <source>Read the hoist %1</source>
        <translation>Leer el izado %1</translation>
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
        <translation>Pennolo – izados</translation>
    </message>
    <message>
        <source>Hoists</source>
        <translation>Izados</translation>
    </message>
    <message>
        <source>Group to hoist</source>
        <translation>Grupo que izar</translation>
    </message>
    <message>
        <source>Letters, digits and . for the decimal point</source>
        <translation>Letras, cifras y . para el punto decimal</translation>
    </message>
    <message>
        <source>Hoist built with the keys</source>
        <translation>Izado compuesto con las teclas</translation>
    </message>
    <message>
        <source>, . / substitutes, # answering pennant</source>
        <translation>Teclas , . /: repetidores; #: gallardete de contestación</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Grupo:</translation>
    </message>
    <message>
        <source>&amp;Hoist by keys:</source>
        <translation>Izado con &amp;teclas:</translation>
    </message>
    <message>
        <source>What the hoist reads</source>
        <translation>Lo que indica el izado</translation>
    </message>
    <message>
        <source>The hoist, from the top</source>
        <translation>El izado, desde arriba</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Significado</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Print the hoist</source>
        <translation>Imprimir el izado</translation>
    </message>
    <message>
        <source>&amp;Save as PDF…</source>
        <translation>Guardar como P&amp;DF…</translation>
    </message>
    <message>
        <source>Save the hoist as PDF</source>
        <translation>Guardar el izado como PDF</translation>
    </message>
    <message>
        <source>&amp;Drill…</source>
        <translation>&amp;Ejercicio…</translation>
    </message>
    <message>
        <source>Drill making and reading hoists</source>
        <translation>Practicar componer y leer izados</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1: show it in the main window</source>
        <translation>%1: mostrarlo en la ventana principal</translation>
    </message>
    <message>
        <source>Answering pennant: the decimal point</source>
        <translation>Gallardete de contestación: el punto decimal</translation>
    </message>
    <message>
        <source>Type a group, or build a hoist with the keys.</source>
        <translation>Escriba un grupo, o componga un izado con las teclas.</translation>
    </message>
    <message>
        <source>The hoist could not be sent to the printer %1.</source>
        <translation>El izado no se ha podido enviar a la impresora %1.</translation>
    </message>
    <message>
        <source>Save the Hoist as PDF</source>
        <translation>Guardar el izado como PDF</translation>
    </message>
    <message>
        <source>hoist-%1.pdf</source>
        <translation>izado-%1.pdf</translation>
    </message>
    <message>
        <source>✗ %1: the flag at fault</source>
        <translation>✗ %1: la bandera que falla</translation>
    </message>
    <message>
        <source>From the top: %1. The hoist reads %2.</source>
        <translation>De arriba abajo: %1. El izado indica %2.</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>&amp;Exam…</source>
        <translation>E&amp;xamen…</translation>
    </message>
    <message>
        <source>Sit an exam</source>
        <translation>Hacer un examen</translation>
    </message>
    <message>
        <source>Signal &amp;lamp…</source>
        <translation>&amp;Lámpara de señales…</translation>
    </message>
    <message>
        <source>Signal-lamp drill</source>
        <translation>Ejercicio con lámpara de señales</translation>
    </message>
    <message>
        <source>P&amp;rogress…</source>
        <translation>P&amp;rogreso…</translation>
    </message>
    <message>
        <source>Show progress</source>
        <translation>Mostrar el progreso</translation>
    </message>
    <message>
        <source>Print &amp;flashcards…</source>
        <translation>Imprimir &amp;tarjetas…</translation>
    </message>
    <message>
        <source>Print flashcards</source>
        <translation>Imprimir tarjetas</translation>
    </message>
    <message>
        <source>Flag &amp;board</source>
        <translation>Ta&amp;blero de banderas</translation>
    </message>
    <message>
        <source>Open the flag board</source>
        <translation>Abrir el tablero de banderas</translation>
    </message>
    <message>
        <source>&amp;Two-flag signals</source>
        <translation>Señales de &amp;dos banderas</translation>
    </message>
    <message>
        <source>Two-flag signals</source>
        <translation>Señales de dos banderas</translation>
    </message>
    <message>
        <source>&amp;Morse settings…</source>
        <translation>Ajustes de &amp;Morse…</translation>
    </message>
    <message>
        <source>Morse settings</source>
        <translation>Ajustes de Morse</translation>
    </message>
    <message>
        <source>Prefere&amp;nces…</source>
        <translation>Prefere&amp;ncias…</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>&amp;Guide</source>
        <translation>G&amp;uía</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guía</translation>
    </message>
    <message>
        <source>Your practice</source>
        <translation>Su práctica</translation>
    </message>
    <message>
        <source>What is due</source>
        <translation>Lo que toca repasar</translation>
    </message>
    <message>
        <source>Your courses</source>
        <translation>Sus cursos</translation>
    </message>
    <message>
        <source>%p %</source>
        <translation>%p %</translation>
    </message>
    <message>
        <source>Readiness for %1</source>
        <translation>Preparación para %1</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Coming next</source>
        <translation>A continuación</translation>
    </message>
    <message>
        <source>Every card of your courses has been started.</source>
        <translation>Todas las tarjetas de sus cursos se han empezado.</translation>
    </message>
    <message>
        <source>Answers over the last %1 days</source>
        <translation>Respuestas de los últimos %1 días</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Practicar</translation>
    </message>
    <message>
        <source>Start practice</source>
        <translation>Empezar la práctica</translation>
    </message>
    <message>
        <source>Starts a session of the cards due and new ones (Enter).</source>
        <translation>Empieza una sesión con las tarjetas para repasar y otras nuevas (Intro).</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>✓ Exam ready</source>
        <translation>✓ Listo para el examen</translation>
    </message>
    <message>
        <source>%1 % ready: exam ready.</source>
        <translation>Preparado al %1 %: listo para el examen.</translation>
    </message>
    <message>
        <source>%1 % ready.</source>
        <translation>Preparado al %1 %.</translation>
    </message>
    <message>
        <source>The exam is today.</source>
        <translation>El examen es hoy.</translation>
    </message>
    <message numerus="yes">
        <source>Days left to the exam: %n</source>
        <translation>
            <numerusform>Días que faltan para el examen: %n</numerusform>
            <numerusform>Días que faltan para el examen: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cards due now: %n</source>
        <translation>
            <numerusform>Tarjetas para repasar ahora: %n</numerusform>
            <numerusform>Tarjetas para repasar ahora: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New cards left today: %n</source>
        <translation>
            <numerusform>Tarjetas nuevas que quedan hoy: %n</numerusform>
            <numerusform>Tarjetas nuevas que quedan hoy: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The next card falls due %1.</source>
        <translation>La próxima tarjeta será para repasar %1.</translation>
    </message>
    <message>
        <source>No card is waiting to fall due.</source>
        <translation>Ninguna tarjeta espera a ser repasada.</translation>
    </message>
    <message numerus="yes">
        <source>Days practised in a row: %n</source>
        <translation>
            <numerusform>Días seguidos de práctica: %n</numerusform>
            <numerusform>Días seguidos de práctica: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is due in your courses and no new card is left for today. The next card falls due %1.</source>
        <translation>No hay nada para repasar en sus cursos y no queda ninguna tarjeta nueva para hoy. La próxima tarjeta será para repasar %1.</translation>
    </message>
    <message>
        <source>Nothing is due in your courses and no new card is left for today.</source>
        <translation>No hay nada para repasar en sus cursos y no queda ninguna tarjeta nueva para hoy.</translation>
    </message>
    <message>
        <source>Tick another course to practise more: %1.</source>
        <translation>Marque otro curso para practicar más: %1.</translation>
    </message>
    <message>
        <source>Practise m&amp;ore</source>
        <translation>Practicar por &amp;adelantado</translation>
    </message>
    <message>
        <source>Practise ahead of time</source>
        <translation>Practicar antes de tiempo</translation>
    </message>
    <message>
        <source>Practise more: one card ahead of time.</source>
        <translation>Practicar más: una tarjeta antes de que toque repasarla.</translation>
    </message>
    <message numerus="yes">
        <source>Practise more: %n cards ahead of time.</source>
        <translation>
            <numerusform>Practicar más: %n tarjeta antes de que toque repasarla.</numerusform>
            <numerusform>Practicar más: %n tarjetas antes de que toque repasarlas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Hoist &amp;drill…</source>
        <translation>Ejercicio de i&amp;zados…</translation>
    </message>
    <message>
        <source>Hoist drill</source>
        <translation>Ejercicio de izados</translation>
    </message>
    <message>
        <source>%1 of %2 fluent</source>
        <translation>%1 de %2 con soltura</translation>
    </message>
    <message>
        <source>Items whose every card was answered right and in time the last three times.</source>
        <translation>Los elementos cuyas tarjetas se respondieron bien y a tiempo las tres últimas veces.</translation>
    </message>
    <message>
        <source>%1 of %2 items fluent.</source>
        <translation>%1 de %2 elementos con soltura.</translation>
    </message>
</context>
<context>
    <name>ICS2</name>
    <message>
        <source>Pennolo emblem</source>
        <translation>Emblema de Pennolo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>A line under the title</source>
        <translation>Una línea bajo el título</translation>
    </message>
    <message>
        <source>Show the emergency codes</source>
        <translation>Mostrar los códigos de emergencia</translation>
    </message>
    <message>
        <source>Show signals beginning with %1</source>
        <translation>Mostrar las señales que empiezan por %1</translation>
    </message>
    <message>
        <source>Pennolo Two-Flag Signals</source>
        <translation>Pennolo: señales de dos banderas</translation>
    </message>
    <message>
        <source>Useful Two-Flag Signals</source>
        <translation>Señales útiles de dos banderas</translation>
    </message>
</context>
<context>
    <name>ICSHelp</name>
    <message>
        <source>Pennolo emblem</source>
        <translation>Emblema de Pennolo</translation>
    </message>
</context>
<context>
    <name>ItemCard</name>
    <message>
        <source>The flags of %1</source>
        <translation>Las banderas de %1</translation>
    </message>
    <message>
        <source>Morse: %1  (%2)</source>
        <translation>Morse: %1  (%2)</translation>
    </message>
    <message>
        <source>In the International Code: %1</source>
        <translation>En el Código Internacional: %1</translation>
    </message>
</context>
<context>
    <name>KeyTimeline</name>
    <message>
        <source>Your keying above the ideal at your speed</source>
        <translation>Su transmisión sobre la ideal a su velocidad</translation>
    </message>
    <message numerus="yes">
        <source>%n element(s) or gap(s) far from the ideal are marked with a triangle.</source>
        <translation>
            <numerusform>%n elemento o espacio lejos del ideal está marcado con un triángulo.</numerusform>
            <numerusform>%n elementos o espacios lejos del ideal están marcados con un triángulo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keyed</source>
        <translation>Transmitido</translation>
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
        <translation>Pennolo: ejercicio con lámpara de señales</translation>
    </message>
    <message>
        <source>Signal lamp</source>
        <translation>Lámpara de señales</translation>
    </message>
    <message>
        <source>Flashes the groups in Morse code</source>
        <translation>Destella los grupos en código Morse</translation>
    </message>
    <message>
        <source>Choose the drill and press Start.</source>
        <translation>Elija el ejercicio y pulse Empezar.</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predefinido</translation>
    </message>
    <message>
        <source>Flashing-light exam</source>
        <translation>Examen de señales luminosas</translation>
    </message>
    <message>
        <source>Practice (Morse settings)</source>
        <translation>Práctica (ajustes de Morse)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Predefinido:</translation>
    </message>
    <message>
        <source>Speed in words a minute</source>
        <translation>Velocidad en palabras por minuto</translation>
    </message>
    <message>
        <source> words a minute</source>
        <translation> palabras por minuto</translation>
    </message>
    <message>
        <source>Spee&amp;d:</source>
        <translation>&amp;Velocidad:</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caracteres</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letras</translation>
    </message>
    <message>
        <source>Numerals</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Letters and numerals</source>
        <translation>Letras y números</translation>
    </message>
    <message>
        <source>C&amp;haracters:</source>
        <translation>C&amp;aracteres:</translation>
    </message>
    <message>
        <source>Light &amp;only, no sound</source>
        <translation>Solo &amp;luz, sin sonido</translation>
    </message>
    <message>
        <source>Light only, no sound</source>
        <translation>Solo luz, sin sonido</translation>
    </message>
    <message>
        <source>Groups in the drill</source>
        <translation>Grupos del ejercicio</translation>
    </message>
    <message>
        <source>&amp;Groups:</source>
        <translation>&amp;Grupos:</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <source>Start the drill</source>
        <translation>Empezar el ejercicio</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>Stop the drill</source>
        <translation>Detener el ejercicio</translation>
    </message>
    <message>
        <source>Drill status</source>
        <translation>Estado del ejercicio</translation>
    </message>
    <message>
        <source>&amp;Your reading:</source>
        <translation>Su lectu&amp;ra:</translation>
    </message>
    <message>
        <source>Your reading of the group</source>
        <translation>Su lectura del grupo</translation>
    </message>
    <message>
        <source>Result of the last group</source>
        <translation>Resultado del último grupo</translation>
    </message>
    <message>
        <source>This d&amp;rill:</source>
        <translation>Este e&amp;jercicio:</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Correcta</translation>
    </message>
    <message>
        <source>Groups of this drill</source>
        <translation>Grupos de este ejercicio</translation>
    </message>
    <message>
        <source>Score of the drill</source>
        <translation>Puntuación del ejercicio</translation>
    </message>
    <message>
        <source>&amp;Last drills:</source>
        <translation>Últimos ejercici&amp;os:</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Most missed</source>
        <translation>Más fallados</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Señal</translation>
    </message>
    <message>
        <source>Last drills</source>
        <translation>Últimos ejercicios</translation>
    </message>
    <message>
        <source>Group %1 of %2: watch the lamp.</source>
        <translation>Grupo %1 de %2: mire la lámpara.</translation>
    </message>
    <message>
        <source>Group %1 was interrupted by other Morse; it is sent again.</source>
        <translation>El grupo %1 fue interrumpido por otro Morse; se envía de nuevo.</translation>
    </message>
    <message>
        <source>Group %1 of %2: type what you read and press Enter.</source>
        <translation>Grupo %1 de %2: escriba lo que ha leído y pulse Intro.</translation>
    </message>
    <message>
        <source>Group %1 of %2: wait until the lamp has sent the whole group.</source>
        <translation>Grupo %1 de %2: espere a que la lámpara haya enviado todo el grupo.</translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation>(nada)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Sent %1   You typed %2   %3 right</source>
        <translation>Enviado %1   Escrito %2   %3 correctos</translation>
    </message>
    <message>
        <source>Group %1: sent %2, you typed %3, %4 right</source>
        <translation>Grupo %1: enviado %2, usted escribió %3, %4 correctos</translation>
    </message>
    <message>
        <source>The result could not be kept.</source>
        <translation>No se pudo guardar el resultado.</translation>
    </message>
    <message>
        <source>The result is kept only until Pennolo ends.</source>
        <translation>El resultado solo se guarda hasta que se cierre Pennolo.</translation>
    </message>
    <message>
        <source>Drill over. Press Start for another.</source>
        <translation>Ejercicio terminado. Pulse Empezar para otro.</translation>
    </message>
    <message>
        <source>%1 wpm</source>
        <translation>%1 ppm</translation>
    </message>
    <message>
        <source>Light only</source>
        <translation>Solo luz</translation>
    </message>
    <message>
        <source>Light and sound</source>
        <translation>Luz y sonido</translation>
    </message>
    <message>
        <source>Watch the lamp: one group of three.</source>
        <translation>Mire la lámpara: un grupo de tres.</translation>
    </message>
    <message numerus="yes">
        <source>Watch the lamp: %n groups of three.</source>
        <translation>
            <numerusform>Mire la lámpara: %n grupo de tres.</numerusform>
            <numerusform>Mire la lámpara: %n grupos de tres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sent &amp;by hand (uneven lengths)</source>
        <translation>Enviado a &amp;mano (duraciones irregulares)</translation>
    </message>
    <message>
        <source>Sent by hand, with uneven lengths</source>
        <translation>Enviado a mano, con duraciones irregulares</translation>
    </message>
    <message>
        <source>Across the &amp;water (a far, faint lamp)</source>
        <translation>&amp;Sobre el agua (una lámpara lejana y débil)</translation>
    </message>
    <message>
        <source>Across the water, a far and faint lamp</source>
        <translation>Sobre el agua, una lámpara lejana y débil</translation>
    </message>
    <message>
        <source>Letter spacing: the overall speed in words a minute</source>
        <translation>Espaciado de las letras: la velocidad de conjunto en palabras por minuto</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Uniforme</translation>
    </message>
    <message>
        <source> words a minute overall</source>
        <translation> palabras por minuto en conjunto</translation>
    </message>
    <message>
        <source>Letter sp&amp;acing:</source>
        <translation>Espac&amp;iado de las letras:</translation>
    </message>
    <message>
        <source>Exam number</source>
        <translation>Número de examen</translation>
    </message>
    <message>
        <source>a new one</source>
        <translation>uno nuevo</translation>
    </message>
    <message>
        <source>Leave it empty for a new drill or exam, or type the number of an earlier result to send the same again.</source>
        <translation>Déjelo vacío para un ejercicio o examen nuevo, o escriba el número de un resultado anterior para transmitir el mismo otra vez.</translation>
    </message>
    <message>
        <source>E&amp;xam number:</source>
        <translation>Número de e&amp;xamen:</translation>
    </message>
    <message>
        <source>Press Enter to start the exam.</source>
        <translation>Pulse Intro para empezar el examen.</translation>
    </message>
    <message>
        <source>Exam stopped; it is not kept. Press Start for another.</source>
        <translation>Examen detenido; no se guarda. Pulse Empezar para otro.</translation>
    </message>
    <message>
        <source>Exam %1: read the lamp and type each part as it is sent; DE, AR and YU are not typed.</source>
        <translation>Examen %1: lea la lámpara y escriba cada parte según se transmite; DE, AR y YU no se escriben.</translation>
    </message>
    <message>
        <source>The lamp has finished. Choose the meaning of each code group, then press Finish.</source>
        <translation>La lámpara ha terminado. Elija el significado de cada grupo de código y pulse Terminar.</translation>
    </message>
    <message>
        <source>Exam %1 passed with %2 of %3 points: %4 of %5 for the groups, %6 of %7 for the meanings.</source>
        <translation>Examen %1 aprobado con %2 de %3 puntos: %4 de %5 por los grupos, %6 de %7 por los significados.</translation>
    </message>
    <message>
        <source>Exam %1 not passed: %2 of %3 points, %4 of %5 for the groups and %6 of %7 for the meanings; %8 points pass.</source>
        <translation>Examen %1 no aprobado: %2 de %3 puntos, %4 de %5 por los grupos y %6 de %7 por los significados; se aprueba con %8 puntos.</translation>
    </message>
    <message>
        <source>Exam over: passed. Press Start for another.</source>
        <translation>Examen terminado: aprobado. Pulse Empezar para otro.</translation>
    </message>
    <message>
        <source>Exam over: not passed. Press Start for another.</source>
        <translation>Examen terminado: no aprobado. Pulse Empezar para otro.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n characters right at %2 words a minute.</source>
        <translation>
            <numerusform>%1 de %n carácter correcto a %2 palabras por minuto.</numerusform>
            <numerusform>%1 de %n caracteres correctos a %2 palabras por minuto.</numerusform>
        </translation>
    </message>
    <message>
        <source>Missed, most often first: %1.</source>
        <translation>Fallados, los más frecuentes primero: %1.</translation>
    </message>
    <message>
        <source>Exam number %1: type it in to drill the same groups again.</source>
        <translation>Examen número %1: escríbalo para repetir los mismos grupos.</translation>
    </message>
    <message>
        <source>%1, by hand</source>
        <translation>%1, a mano</translation>
    </message>
    <message>
        <source>%1, across the water</source>
        <translation>%1, sobre el agua</translation>
    </message>
    <message>
        <source>%1, spaced as at %2 wpm</source>
        <translation>%1, espaciado como a %2 ppm</translation>
    </message>
    <message>
        <source>Exam %1</source>
        <translation>Examen %1</translation>
    </message>
    <message>
        <source>%1 of %2 points</source>
        <translation>%1 de %2 puntos</translation>
    </message>
    <message>
        <source>Exam %1 takes %2 min %3 s to send.</source>
        <translation>El envío del examen %1 dura %2 min %3 s.</translation>
    </message>
    <message>
        <source>Part one: DE; the identity of the sending station follows.</source>
        <translation>Primera parte: DE; sigue la identidad de la estación emisora.</translation>
    </message>
    <message>
        <source>Part one: the identity of the sending station.</source>
        <translation>Primera parte: la identidad de la estación emisora.</translation>
    </message>
    <message>
        <source>Part one: group %1 of %2, sent the first time.</source>
        <translation>Primera parte: grupo %1 de %2, primer envío.</translation>
    </message>
    <message>
        <source>Part one: group %1 of %2, sent again.</source>
        <translation>Primera parte: grupo %1 de %2, enviado de nuevo.</translation>
    </message>
    <message>
        <source>Part one ends: AR.</source>
        <translation>Fin de la primera parte: AR.</translation>
    </message>
    <message>
        <source>Part two: YU; the code groups follow.</source>
        <translation>Segunda parte: YU; siguen los grupos de código.</translation>
    </message>
    <message>
        <source>Part two: code group %1 of %2.</source>
        <translation>Segunda parte: grupo de código %1 de %2.</translation>
    </message>
    <message>
        <source>Stop the exam</source>
        <translation>Detener el examen</translation>
    </message>
    <message>
        <source>Stop the exam? The lamp stops, and your answers are not kept.</source>
        <translation>¿Detener el examen? La lámpara deja de emitir y sus respuestas no se guardan.</translation>
    </message>
    <message>
        <source>&amp;Stop the exam</source>
        <translation>&amp;Detener el examen</translation>
    </message>
    <message>
        <source>&amp;Go on with the exam</source>
        <translation>&amp;Continuar el examen</translation>
    </message>
    <message>
        <source>&amp;Stop the drill</source>
        <translation>&amp;Detener el ejercicio</translation>
    </message>
    <message>
        <source>&amp;Go on with the drill</source>
        <translation>&amp;Continuar el ejercicio</translation>
    </message>
    <message>
        <source>The flashing-light exam under way stops, and your answers are not kept.</source>
        <translation>El examen con lámpara en curso se detiene y sus respuestas no se guardan.</translation>
    </message>
    <message>
        <source>Ho&amp;me</source>
        <translation>V&amp;uelta al inicio</translation>
    </message>
    <message numerus="yes">
        <source>%n of the answers could not be kept.</source>
        <translation>
            <numerusform>No se pudo guardar %n de las respuestas.</numerusform>
            <numerusform>No se pudieron guardar %n de las respuestas.</numerusform>
        </translation>
    </message>
    <message>
        <source>This answer could not be kept. %1</source>
        <translation>No se pudo guardar esta respuesta. %1</translation>
    </message>
    <message>
        <source>Drill stopped. The groups you read stay in your progress, but the drill is not listed among the last drills. Press Start for another.</source>
        <translation>Ejercicio detenido. Los grupos que ha leído quedan en su progreso, pero el ejercicio no figura entre los últimos ejercicios. Pulse Empezar para otro.</translation>
    </message>
    <message>
        <source>The drill under way stops. The groups read so far stay in your progress, but the drill is not listed among the last drills.</source>
        <translation>El ejercicio en curso se detiene. Los grupos leídos hasta ahora quedan en su progreso, pero el ejercicio no figura entre los últimos ejercicios.</translation>
    </message>
    <message>
        <source>Stop the drill? The lamp stops; the groups read so far stay in your progress, but the drill is not listed among the last drills.</source>
        <translation>¿Detener el ejercicio? La lámpara deja de emitir; los grupos leídos hasta ahora quedan en su progreso, pero el ejercicio no figura entre los últimos ejercicios.</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grupo %1</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>P&amp;ractice…</source>
        <translation>&amp;Práctica…</translation>
    </message>
    <message>
        <source>Print &amp;flashcards…</source>
        <translation>Imprimir &amp;tarjetas…</translation>
    </message>
    <message>
        <source>&amp;Morse settings…</source>
        <translation>Ajustes de &amp;Morse…</translation>
    </message>
    <message>
        <source>pennolo: %1</source>
        <translation>pennolo: %1</translation>
    </message>
    <message>
        <source>&amp;Hoists…</source>
        <translation>&amp;Izados…</translation>
    </message>
    <message>
        <source>Hoists and substitutes</source>
        <translation>Izados y repetidores</translation>
    </message>
    <message>
        <source>Hoi&amp;sts…</source>
        <translation>I&amp;zados…</translation>
    </message>
    <message>
        <source>Hoist &amp;drill…</source>
        <translation>E&amp;jercicio de izados…</translation>
    </message>
    <message>
        <source>G&amp;uide</source>
        <translation>G&amp;uía</translation>
    </message>
    <message>
        <source>Pr&amp;ogress…</source>
        <translation>Pro&amp;greso…</translation>
    </message>
    <message>
        <source>Send with the &amp;key…</source>
        <translation>Tran&amp;smitir con el manipulador…</translation>
    </message>
    <message>
        <source>Send Morse by light</source>
        <translation>Transmitir Morse por luz</translation>
    </message>
</context>
<context>
    <name>MMFlags</name>
    <message>
        <source>The chosen flag</source>
        <translation>La bandera elegida</translation>
    </message>
    <message>
        <source>Exit button outline</source>
        <translation>Contorno del botón Salir</translation>
    </message>
    <message>
        <source>A square around the exit button</source>
        <translation>Un cuadrado alrededor del botón Salir</translation>
    </message>
    <message>
        <source>Pennolo menu</source>
        <translation>Menú de Pennolo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;Two-flag signals</source>
        <translation>Señales de &amp;dos banderas</translation>
    </message>
    <message>
        <source>&amp;Play the Morse again</source>
        <translation>&amp;Repetir el Morse</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>A&amp;cerca de</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>International Code of Signals</source>
        <translation>Código Internacional de Señales</translation>
    </message>
    <message>
        <source>Special meanings</source>
        <translation>Significados especiales</translation>
    </message>
    <message>
        <source>Morse code</source>
        <translation>Código Morse</translation>
    </message>
    <message>
        <source>Lamp: play the Morse again</source>
        <translation>Lámpara: repetir el Morse</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Two-flag signals</source>
        <translation>Señales de dos banderas</translation>
    </message>
    <message>
        <source>Play the Morse again</source>
        <translation>Repetir el Morse</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>The picture %1 could not be read: %2.</source>
        <translation>No se pudo leer la imagen %1: %2.</translation>
    </message>
</context>
<context>
    <name>MasteryCell</name>
    <message>
        <source>Signal %1</source>
        <translation>Señal %1</translation>
    </message>
    <message>
        <source>%1: not practised yet</source>
        <translation>%1: aún sin practicar</translation>
    </message>
    <message>
        <source>%1: not in your courses</source>
        <translation>%1: no está en sus cursos</translation>
    </message>
    <message>
        <source>%1: %2% ready by %3</source>
        <translation>%1: preparado al %2 % para %3</translation>
    </message>
    <message>
        <source>%1: not practised yet.</source>
        <translation>%1: todavía sin practicar.</translation>
    </message>
    <message>
        <source>%1: not in your courses.</source>
        <translation>%1: no está en sus cursos.</translation>
    </message>
    <message>
        <source>%1: 1 answer, %2 right.</source>
        <translation>%1: 1 respuesta, %2 correcta.</translation>
    </message>
    <message>
        <source>%1: %2 answers, %3 right.</source>
        <translation>%1: %2 respuestas, %3 correctas.</translation>
    </message>
    <message>
        <source>The last was right, %1.</source>
        <translation>La última fue correcta, %1.</translation>
    </message>
    <message>
        <source>The last was wrong, %1.</source>
        <translation>La última fue incorrecta, %1.</translation>
    </message>
    <message>
        <source>Stability %1 days.</source>
        <translation>Estabilidad: %1 días.</translation>
    </message>
    <message>
        <source>Next due %1.</source>
        <translation>Próximo repaso %1.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Fluent: the last answers took %1.</source>
        <translation>Con soltura: las últimas respuestas tardaron %1.</translation>
    </message>
    <message>
        <source>The last answers took %1.</source>
        <translation>Las últimas respuestas tardaron %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Race signal %1</source>
        <translation>Señal de regata %1</translation>
    </message>
</context>
<context>
    <name>MasteryLegend</name>
    <message>
        <source>not practised</source>
        <translation>sin practicar</translation>
    </message>
    <message>
        <source>Ready:</source>
        <translation>Preparado:</translation>
    </message>
    <message>
        <source>Legend: how ready you are, from red for %1 to green for %2; grey for %3 or not in your courses</source>
        <translation>Leyenda: su preparación, del rojo para %1 al verde para %2; gris para %3 o fuera de sus cursos</translation>
    </message>
</context>
<context>
    <name>MorseSettingsDialog</name>
    <message>
        <source>Morse settings</source>
        <translation>Ajustes de Morse</translation>
    </message>
    <message>
        <source>Play as &amp;recorded</source>
        <translation>Reproducir tal como se &amp;grabó</translation>
    </message>
    <message>
        <source>Play as recorded</source>
        <translation>Reproducir tal como se grabó</translation>
    </message>
    <message>
        <source>The program&apos;s own sound files at their own speed and pitch</source>
        <translation>Los archivos de sonido del programa, a su propia velocidad y tono</translation>
    </message>
    <message>
        <source>Character speed</source>
        <translation>Velocidad de los caracteres</translation>
    </message>
    <message>
        <source> words a minute</source>
        <translation> palabras por minuto</translation>
    </message>
    <message>
        <source>Effective speed</source>
        <translation>Velocidad efectiva</translation>
    </message>
    <message>
        <source>Below the character speed, the gaps between characters and words grow</source>
        <translation>Por debajo de la velocidad de los caracteres, los espacios entre caracteres y palabras se alargan</translation>
    </message>
    <message>
        <source>Tone pitch</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Volume in percent</source>
        <translation>Volumen en porcentaje</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Probar</translation>
    </message>
    <message>
        <source>Test: play PARIS</source>
        <translation>Prueba: reproducir PARIS</translation>
    </message>
    <message>
        <source>Plays &quot;PARIS&quot; at these settings</source>
        <translation>Reproduce «PARIS» con estos ajustes</translation>
    </message>
    <message>
        <source>&amp;Character speed:</source>
        <translation>Velocidad de los &amp;caracteres:</translation>
    </message>
    <message>
        <source>&amp;Effective speed:</source>
        <translation>Velocidad &amp;efectiva:</translation>
    </message>
    <message>
        <source>&amp;Pitch:</source>
        <translation>&amp;Tono:</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Volumen:</translation>
    </message>
    <message>
        <source>Dialog buttons</source>
        <translation>Botones del diálogo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>PairList</name>
    <message>
        <source>Pairs of flags to tell apart</source>
        <translation>Pares de banderas que distinguir</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>often mixed up by learners</source>
        <translation>a menudo confundidas por los alumnos</translation>
    </message>
    <message>
        <source>retired: told apart</source>
        <translation>retirado: ya se distinguen</translation>
    </message>
    <message>
        <source>live</source>
        <translation>pendiente</translation>
    </message>
    <message>
        <source>%1: %2; %3; %4.</source>
        <translation>%1: %2; %3; %4.</translation>
    </message>
    <message>
        <source>No pairs to tell apart.</source>
        <translation>Ningún par que distinguir.</translation>
    </message>
    <message>
        <source>Practise this pair</source>
        <translation>Practicar este par</translation>
    </message>
    <message>
        <source>Practise %1 and %2</source>
        <translation>Practicar %1 y %2</translation>
    </message>
    <message>
        <source>mixed up once in the last 30 days</source>
        <translation>confundidas una vez en los últimos 30 días</translation>
    </message>
    <message numerus="yes">
        <source>mixed up %n times in the last 30 days</source>
        <translation>
            <numerusform>confundidas %n vez en los últimos 30 días</numerusform>
            <numerusform>confundidas %n veces en los últimos 30 días</numerusform>
        </translation>
    </message>
    <message>
        <source>one contrast round</source>
        <translation>una ronda de contraste</translation>
    </message>
    <message numerus="yes">
        <source>%n contrast rounds</source>
        <translation>
            <numerusform>%n ronda de contraste</numerusform>
            <numerusform>%n rondas de contraste</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Pennolo practice</source>
        <translation>Pennolo: práctica</translation>
    </message>
    <message>
        <source>Lights while the Morse code sounds</source>
        <translation>Se enciende mientras suena el código Morse</translation>
    </message>
    <message>
        <source>&amp;Practise the missed ones again</source>
        <translation>&amp;Practicar otra vez las falladas</translation>
    </message>
    <message>
        <source>Practise the missed ones again</source>
        <translation>Practicar otra vez las falladas</translation>
    </message>
    <message>
        <source>P&amp;rogress…</source>
        <translation>P&amp;rogreso…</translation>
    </message>
    <message>
        <source>Show progress</source>
        <translation>Mostrar el progreso</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Hecho</translation>
    </message>
    <message>
        <source>Back to the start page</source>
        <translation>Volver a la página de inicio</translation>
    </message>
    <message>
        <source>Nothing missed.</source>
        <translation>Nada fallado.</translation>
    </message>
    <message>
        <source>Cards due by the end of tomorrow: %1</source>
        <translation>Tarjetas para repasar hasta el final de mañana: %1</translation>
    </message>
    <message numerus="yes">
        <source>Question %1 · %n to repeat</source>
        <translation>
            <numerusform>Pregunta %1 · %n por repetir</numerusform>
            <numerusform>Pregunta %1 · %n por repetir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Question %1 of %2 · %n to repeat</source>
        <translation>
            <numerusform>Pregunta %1 de %2 · %n por repetir</numerusform>
            <numerusform>Pregunta %1 de %2 · %n por repetir</numerusform>
        </translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Pregunta %1 de %2</translation>
    </message>
    <message>
        <source>⚠ This answer could not be saved, and its card keeps its schedule. %1</source>
        <translation>⚠ Esta respuesta no se ha podido guardar, y su tarjeta conserva su calendario. %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n right</source>
        <translation>
            <numerusform>%1 de %n correctas</numerusform>
            <numerusform>%1 de %n correctas</numerusform>
        </translation>
    </message>
    <message>
        <source>⚠ One of these answers could not be saved: its card keeps its schedule. %1</source>
        <translation>⚠ No se ha podido guardar una de estas respuestas: su tarjeta conserva su calendario. %1</translation>
    </message>
    <message numerus="yes">
        <source>⚠ %n of these answers could not be saved: their cards keep their schedules. %1</source>
        <translation>
            <numerusform>⚠ No se ha podido guardar %n de estas respuestas: su tarjeta conserva su calendario. %1</numerusform>
            <numerusform>⚠ No se han podido guardar %n de estas respuestas: sus tarjetas conservan su calendario. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Your &amp;answers:</source>
        <translation>&amp;Sus respuestas:</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Courses</source>
        <translation>Cursos</translation>
    </message>
    <message>
        <source>I have an e&amp;xam on</source>
        <translation>Tengo un e&amp;xamen el</translation>
    </message>
    <message>
        <source>I have an exam date</source>
        <translation>Tengo fecha de examen</translation>
    </message>
    <message>
        <source>Exam date</source>
        <translation>Fecha del examen</translation>
    </message>
    <message>
        <source>Questions per session</source>
        <translation>Preguntas por sesión</translation>
    </message>
    <message>
        <source>New cards per day</source>
        <translation>Tarjetas nuevas por día</translation>
    </message>
    <message>
        <source>Desired retention</source>
        <translation>Retención deseada</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>The share of cards you should still know when they come back. Higher means fewer cards forgotten, at the price of more reviews.</source>
        <translation>La proporción de tarjetas que aún debería saber cuando vuelvan. Cuanto más alta, menos tarjetas olvidadas, a cambio de más repasos.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>La del sistema</translation>
    </message>
    <message>
        <source>A new language takes effect the next time Pennolo starts.</source>
        <translation>Un idioma nuevo se aplica la próxima vez que se inicie Pennolo.</translation>
    </message>
    <message>
        <source>&amp;Morse settings…</source>
        <translation>Ajustes de &amp;Morse…</translation>
    </message>
    <message>
        <source>Morse settings</source>
        <translation>Ajustes de Morse</translation>
    </message>
    <message>
        <source>Exam date:</source>
        <translation>Fecha del examen:</translation>
    </message>
    <message>
        <source>&amp;Questions per session:</source>
        <translation>&amp;Preguntas por sesión:</translation>
    </message>
    <message>
        <source>&amp;New cards per day:</source>
        <translation>Tarjetas &amp;nuevas por día:</translation>
    </message>
    <message>
        <source>Desired &amp;retention:</source>
        <translation>&amp;Retención deseada:</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>Morse code:</source>
        <translation>Código Morse:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Count right but slow answers as hard</source>
        <translation>Contar las respuestas correctas pero lentas como difíciles</translation>
    </message>
    <message>
        <source>A slow answer is slower than the limit for its kind of question: 3 seconds for a flag&apos;s name, 6 for a meaning. The limits grow to your own pace as you answer, and grading by time is off while a screen reader is in use.</source>
        <translation>Una respuesta lenta supera el límite de su tipo de pregunta: 3 segundos para el nombre de una bandera, 6 para un significado. Los límites se adaptan a su propio ritmo a medida que responde, y la calificación por tiempo se desactiva mientras se usa un lector de pantalla.</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Count right but slow answers as &amp;hard</source>
        <translation>Contar las respuestas correctas pero lentas como &amp;difíciles</translation>
    </message>
    <message>
        <source>Key for sending Morse, besides the space bar</source>
        <translation>Tecla para transmitir Morse, además de la barra espaciadora</translation>
    </message>
    <message>
        <source>Sending Morse, this key keys as the space bar and the left mouse button on the lamp do (a hand key wired as a keyboard, for one).</source>
        <translation>Al transmitir Morse, esta tecla transmite como la barra espaciadora y el botón izquierdo del ratón sobre la lámpara (un manipulador conectado como teclado, por ejemplo).</translation>
    </message>
    <message>
        <source>Sending &amp;key:</source>
        <translation>&amp;Tecla de transmisión:</translation>
    </message>
    <message>
        <source>Keep progress in step through a &amp;folder…</source>
        <translation>Mantener el progreso al día mediante una &amp;carpeta…</translation>
    </message>
    <message>
        <source>Keep progress in step through a folder</source>
        <translation>Mantener el progreso al día mediante una carpeta</translation>
    </message>
    <message>
        <source>Other computers:</source>
        <translation>Otros ordenadores:</translation>
    </message>
    <message>
        <source>My colour vision</source>
        <translation>Mi visión de los colores</translation>
    </message>
    <message>
        <source>Typical</source>
        <translation>Habitual</translation>
    </message>
    <message>
        <source>Red-weak or red-blind (protan)</source>
        <translation>Débil o ciega al rojo (protan)</translation>
    </message>
    <message>
        <source>Green-weak or green-blind (deutan)</source>
        <translation>Débil o ciega al verde (deutan)</translation>
    </message>
    <message>
        <source>Blue-weak or blue-blind (tritan)</source>
        <translation>Débil o ciega al azul (tritan)</translation>
    </message>
    <message>
        <source>See the flags as others see them</source>
        <translation>Ver las banderas como las ven otros</translation>
    </message>
    <message>
        <source>True colours</source>
        <translation>Colores reales</translation>
    </message>
    <message>
        <source>As with protanopia (simulated)</source>
        <translation>Como con protanopía (simulación)</translation>
    </message>
    <message>
        <source>As with deuteranopia (simulated)</source>
        <translation>Como con deuteranopía (simulación)</translation>
    </message>
    <message>
        <source>As with tritanopia (simulated)</source>
        <translation>Como con tritanopía (simulación)</translation>
    </message>
    <message>
        <source>Pairs of flags that look the same to you are not drilled. Seeing as others see changes the pictures of the progress window, the printed flashcards and the guide; practice always shows the true colours.</source>
        <translation>Los pares de banderas que a usted le parecen iguales no se practican. Ver como ven otros cambia las imágenes de la ventana de progreso, de las tarjetas impresas y de la guía; la práctica muestra siempre los colores reales.</translation>
    </message>
    <message>
        <source>My colour &amp;vision:</source>
        <translation>Mi &amp;visión de los colores:</translation>
    </message>
    <message>
        <source>See flags a&amp;s:</source>
        <translation>Ver las banderas c&amp;omo:</translation>
    </message>
    <message>
        <source>Show flags as they are really s&amp;een</source>
        <translation>Mo&amp;strar las banderas como se ven de verdad</translation>
    </message>
    <message>
        <source>Show flags as they are really seen</source>
        <translation>Mostrar las banderas como se ven de verdad</translation>
    </message>
    <message>
        <source>In practice, a flag asked about is then shown flying in the wind, from the other side, far away, against the light or at dusk, as a signaller sees it.</source>
        <translation>En las sesiones de práctica, la bandera de cada pregunta se muestra entonces ondeando al viento, vista desde el otro lado, a lo lejos, a contraluz o al anochecer, como la ve un señalero.</translation>
    </message>
    <message>
        <source>Pictures:</source>
        <translation>Imágenes:</translation>
    </message>
</context>
<context>
    <name>PrintCardsDialog</name>
    <message>
        <source>Print Flashcards</source>
        <translation>Imprimir tarjetas</translation>
    </message>
    <message>
        <source>Print flashcards</source>
        <translation>Imprimir tarjetas</translation>
    </message>
    <message>
        <source>Cards to print</source>
        <translation>Tarjetas que imprimir</translation>
    </message>
    <message>
        <source>The forty flags and pennants</source>
        <translation>Las cuarenta banderas y gallardetes</translation>
    </message>
    <message>
        <source>The %1 two-flag signals</source>
        <translation>Las %1 señales de dos banderas</translation>
    </message>
    <message>
        <source>Both flags and signals</source>
        <translation>Banderas y señales</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>Carta (EE. UU.)</translation>
    </message>
    <message>
        <source>Cards per page</source>
        <translation>Tarjetas por página</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 tarjetas</translation>
    </message>
    <message>
        <source>&amp;Cards:</source>
        <translation>&amp;Tarjetas:</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papel:</translation>
    </message>
    <message>
        <source>Fronts come on odd pages and backs on even pages: print on both sides, flipping on the long edge, and cut along the marks.</source>
        <translation>Los anversos van en las páginas impares y los reversos en las pares: imprima a doble cara, girando por el borde largo, y corte por las marcas.</translation>
    </message>
    <message>
        <source>How to print</source>
        <translation>Cómo imprimir</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>&amp;Save as PDF…</source>
        <translation>Guardar como P&amp;DF…</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save Flashcards as PDF</source>
        <translation>Guardar las tarjetas como PDF</translation>
    </message>
    <message>
        <source>pennolo-flashcards.pdf</source>
        <translation>pennolo-tarjetas.pdf</translation>
    </message>
    <message>
        <source>The flashcards could not be sent to the printer %1.</source>
        <translation>No se pudieron enviar las tarjetas a la impresora %1.</translation>
    </message>
    <message>
        <source>Cards per pa&amp;ge:</source>
        <translation>Tarjetas por pá&amp;gina:</translation>
    </message>
    <message>
        <source>As Preferences ask, the fronts are printed as seen with protanopia (simulated), and each page says so.</source>
        <translation>Como piden las Preferencias, los anversos se imprimen tal como se ven con protanopía (simulación), y cada página lo indica.</translation>
    </message>
    <message>
        <source>As Preferences ask, the fronts are printed as seen with deuteranopia (simulated), and each page says so.</source>
        <translation>Como piden las Preferencias, los anversos se imprimen tal como se ven con deuteranopía (simulación), y cada página lo indica.</translation>
    </message>
    <message>
        <source>As Preferences ask, the fronts are printed as seen with tritanopia (simulated), and each page says so.</source>
        <translation>Como piden las Preferencias, los anversos se imprimen tal como se ven con tritanopía (simulación), y cada página lo indica.</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Pennolo progress</source>
        <translation>Pennolo: progreso</translation>
    </message>
    <message>
        <source>Details of the flag under the mouse or the focus</source>
        <translation>Detalles de la bandera bajo el ratón o con el foco</translation>
    </message>
    <message>
        <source>Point at a flag or move to it with the arrow keys to see its figures; click it or press Enter to see it in the main window.</source>
        <translation>Señale una bandera o vaya a ella con las flechas para ver sus cifras; haga clic o pulse Intro para verla en la ventana principal.</translation>
    </message>
    <message>
        <source>&amp;Export progress…</source>
        <translation>&amp;Exportar el progreso…</translation>
    </message>
    <message>
        <source>Export progress as CSV files</source>
        <translation>Exportar el progreso como archivos CSV</translation>
    </message>
    <message>
        <source>&amp;Reset progress…</source>
        <translation>&amp;Reiniciar el progreso…</translation>
    </message>
    <message>
        <source>Reset progress</source>
        <translation>Reiniciar el progreso</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Banderas</translation>
    </message>
    <message>
        <source>Two-flag signals</source>
        <translation>Señales de dos banderas</translation>
    </message>
    <message>
        <source>Due now:</source>
        <translation>Para repasar ahora:</translation>
    </message>
    <message>
        <source>Due by the end of tomorrow:</source>
        <translation>Para repasar hasta el final de mañana:</translation>
    </message>
    <message>
        <source>Due within seven days:</source>
        <translation>Para repasar en siete días:</translation>
    </message>
    <message>
        <source>Learnt:</source>
        <translation>Aprendidas:</translation>
    </message>
    <message>
        <source>&amp;Practise these flags</source>
        <translation>&amp;Practicar estas banderas</translation>
    </message>
    <message>
        <source>Practise the flags most often mixed up</source>
        <translation>Practicar las banderas confundidas más a menudo</translation>
    </message>
    <message>
        <source>The last signal-lamp drills</source>
        <translation>Los últimos ejercicios con lámpara de señales</translation>
    </message>
    <message>
        <source>%1 of %2 cards</source>
        <translation>%1 de %2 tarjetas</translation>
    </message>
    <message>
        <source>%1: %2 of %3 right (%4%)</source>
        <translation>%1: %2 de %3 correctas (%4 %)</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>Todavía no hay respuestas.</translation>
    </message>
    <message>
        <source>%1: %2 of %3 right at %4 wpm, %5</source>
        <translation>%1: %2 de %3 correctos a %4 ppm, %5</translation>
    </message>
    <message>
        <source>light only</source>
        <translation>solo luz</translation>
    </message>
    <message>
        <source>light and sound</source>
        <translation>luz y sonido</translation>
    </message>
    <message>
        <source>No drills yet.</source>
        <translation>Todavía no hay ejercicios.</translation>
    </message>
    <message>
        <source>Export progress to a folder</source>
        <translation>Exportar el progreso a una carpeta</translation>
    </message>
    <message>
        <source>Progress exported</source>
        <translation>Progreso exportado</translation>
    </message>
    <message>
        <source>cards.csv and reviews.csv are in %1.</source>
        <translation>cards.csv y reviews.csv están en %1.</translation>
    </message>
    <message>
        <source>Progress not exported</source>
        <translation>Progreso no exportado</translation>
    </message>
    <message>
        <source>Start afresh, as if no flag had ever been practised? The old progress file is kept beside the new one.</source>
        <translation>¿Empezar de nuevo, como si nunca se hubiera practicado ninguna bandera? El archivo de progreso anterior se guarda junto al nuevo.</translation>
    </message>
    <message>
        <source>Progress not reset</source>
        <translation>Progreso no reiniciado</translation>
    </message>
    <message>
        <source>Progress reset</source>
        <translation>Progreso reiniciado</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Flags, by how ready you are for each</source>
        <translation>Las banderas, según su preparación para cada una</translation>
    </message>
    <message>
        <source>Two-flag signals, by how ready you are for each</source>
        <translation>Las señales de dos banderas, según su preparación para cada una</translation>
    </message>
    <message>
        <source>Right answers in the last %1 days:</source>
        <translation>Respuestas correctas de los últimos %1 días:</translation>
    </message>
    <message>
        <source>&amp;Answers per day</source>
        <translation>Respuestas por &amp;día</translation>
    </message>
    <message>
        <source>&amp;Mixed up</source>
        <translation>C&amp;onfusiones</translation>
    </message>
    <message>
        <source>&amp;Lamp drills</source>
        <translation>E&amp;jercicios de lámpara</translation>
    </message>
    <message>
        <source>Share right per rule of the hoist</source>
        <translation>Proporción de aciertos por regla del izado</translation>
    </message>
    <message>
        <source>The last answers of the hoist drills</source>
        <translation>Las últimas respuestas de los ejercicios de izados</translation>
    </message>
    <message>
        <source>&amp;Hoist drills</source>
        <translation>Ejercicios de &amp;izados</translation>
    </message>
    <message>
        <source>Ready: %1% of your courses&apos; cards would be answered right by %2.</source>
        <translation>Preparación: el %1 % de las tarjetas de sus cursos se respondería bien para %2.</translation>
    </message>
    <message>
        <source>%1: flashing-light exam %2, %3 of %4 points (%5 for the groups, %6 for the meanings) at %7 wpm, %8</source>
        <translation>%1: examen de destellos %2, %3 de %4 puntos (%5 por los grupos, %6 por los significados) a %7 ppm, %8</translation>
    </message>
    <message>
        <source>%1, sent by hand</source>
        <translation>%1, enviado a mano</translation>
    </message>
    <message>
        <source>%1, across the water</source>
        <translation>%1, sobre el agua</translation>
    </message>
    <message>
        <source>%1, letters spaced as at %2 wpm</source>
        <translation>%1, letras espaciadas como a %2 ppm</translation>
    </message>
    <message>
        <source>%1; most missed %2</source>
        <translation>%1; los más fallados: %2</translation>
    </message>
    <message>
        <source>First substitute: %1 of %2 right (%3%)</source>
        <translation>Primer repetidor: aciertos %1 de %2 (%3 %)</translation>
    </message>
    <message>
        <source>Second substitute: %1 of %2 right (%3%)</source>
        <translation>Segundo repetidor: aciertos %1 de %2 (%3 %)</translation>
    </message>
    <message>
        <source>Third substitute: %1 of %2 right (%3%)</source>
        <translation>Tercer repetidor: aciertos %1 de %2 (%3 %)</translation>
    </message>
    <message>
        <source>Decimal point: %1 of %2 right (%3%)</source>
        <translation>Punto decimal: aciertos %1 de %2 (%3 %)</translation>
    </message>
    <message>
        <source>No answers that needed a substitute or a decimal point yet.</source>
        <translation>Todavía no hay respuestas que necesitaran un repetidor o un punto decimal.</translation>
    </message>
    <message>
        <source>%1 Make the hoist of %2: %3</source>
        <translation>%1 Componer el izado de %2: %3</translation>
    </message>
    <message>
        <source>%1 Read the hoist of %2: %3</source>
        <translation>%1 Leer el izado de %2: %3</translation>
    </message>
    <message>
        <source>No hoist drills yet.</source>
        <translation>Todavía no hay ejercicios de izados.</translation>
    </message>
    <message>
        <source>Replace the earlier export?</source>
        <translation>¿Reemplazar la exportación anterior?</translation>
    </message>
    <message>
        <source>%1 already holds an export (%2). Replace it with the progress of now?</source>
        <translation>%1 ya contiene una exportación (%2). ¿Reemplazarla por el progreso actual?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>Progress starts afresh. There was no progress file to keep.</source>
        <translation>El progreso empieza de nuevo. No había ningún archivo de progreso que conservar.</translation>
    </message>
    <message>
        <source>Progress starts afresh. The old progress is kept in %1.</source>
        <translation>El progreso empieza de nuevo. El progreso anterior se conserva en %1.</translation>
    </message>
    <message>
        <source>Car&amp;ds</source>
        <translation>&amp;Tarjetas</translation>
    </message>
    <message>
        <source>Hoists made</source>
        <translation>Izados compuestos</translation>
    </message>
    <message>
        <source>Hoists read</source>
        <translation>Izados leídos</translation>
    </message>
    <message>
        <source>Groups read from the lamp</source>
        <translation>Grupos leídos en la lámpara</translation>
    </message>
    <message>
        <source>Groups typed</source>
        <translation>Grupos tecleados</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>Recuerdo</translation>
    </message>
    <message>
        <source>How likely you are to answer each right by the horizon.</source>
        <translation>La probabilidad de responder bien a cada uno en el horizonte.</translation>
    </message>
    <message>
        <source>Fluency</source>
        <translation>Soltura</translation>
    </message>
    <message>
        <source>Whether you answered each right and in time the last three times.</source>
        <translation>Si respondió bien y a tiempo a cada uno las tres últimas veces.</translation>
    </message>
    <message>
        <source>Green: fluent. Orange: practised, not yet fluent. Grey: not practised yet.</source>
        <translation>Verde: con soltura. Naranja: practicado, aún sin soltura. Gris: aún sin practicar.</translation>
    </message>
    <message>
        <source>T&amp;int by:</source>
        <translation>Co&amp;lor según:</translation>
    </message>
    <message>
        <source>&amp;Sending</source>
        <translation>Tran&amp;smisión</translation>
    </message>
    <message>
        <source>Texts sent with the key</source>
        <translation>Textos transmitidos con el manipulador</translation>
    </message>
    <message>
        <source>The flags are shown as seen with protanopia (simulated).</source>
        <translation>Las banderas se muestran tal como se ven con protanopía (simulación).</translation>
    </message>
    <message>
        <source>The flags are shown as seen with deuteranopia (simulated).</source>
        <translation>Las banderas se muestran tal como se ven con deuteranopía (simulación).</translation>
    </message>
    <message>
        <source>The flags are shown as seen with tritanopia (simulated).</source>
        <translation>Las banderas se muestran tal como se ven con tritanopía (simulación).</translation>
    </message>
    <message>
        <source>Contrast round on the &amp;top pairs</source>
        <translation>Ronda de contraste con los pri&amp;meros pares</translation>
    </message>
    <message>
        <source>A contrast round on the live pairs mixed up most</source>
        <translation>Una ronda de contraste con los pares pendientes más confundidos</translation>
    </message>
    <message>
        <source>Race signals</source>
        <translation>Señales de regata</translation>
    </message>
    <message>
        <source>Race signals by their kind, by how ready you are for each</source>
        <translation>Las señales de regata por tipo, según su preparación para cada una</translation>
    </message>
    <message>
        <source>The last start-sequence drills</source>
        <translation>Los últimos ejercicios de procedimiento de salida</translation>
    </message>
    <message>
        <source>Start se&amp;quences</source>
        <translation>Procedimie&amp;ntos de salida</translation>
    </message>
    <message>
        <source>%1: %2 of %3 questions right</source>
        <translation>%1: %2 de %3 preguntas correctas</translation>
    </message>
    <message>
        <source>No start sequences yet.</source>
        <translation>Todavía no hay procedimientos de salida.</translation>
    </message>
    <message>
        <source>Flags and hoists named at a glance</source>
        <translation>Banderas e izados nombrados de un vistazo</translation>
    </message>
    <message>
        <source>&amp;Flash rounds</source>
        <translation>Rondas relámp&amp;ago</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>QuestionView</name>
    <message>
        <source>The flags asked about</source>
        <translation>Las banderas de la pregunta</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Signal lamp</source>
        <translation>Lámpara de señales</translation>
    </message>
    <message>
        <source>&amp;Play again</source>
        <translation>&amp;Repetir</translation>
    </message>
    <message>
        <source>Play the Morse again</source>
        <translation>Repetir el Morse</translation>
    </message>
    <message>
        <source>Type the flag&apos;s key: a letter, a digit, or , . / for the substitutes and # for the code pennant.</source>
        <translation>Pulse la tecla de la bandera: una letra, una cifra, o , . / para los repetidores y # para el gallardete característico.</translation>
    </message>
    <message>
        <source>What is this flag called?</source>
        <translation>¿Cómo se llama esta bandera?</translation>
    </message>
    <message>
        <source>Which flag is this?</source>
        <translation>¿Qué bandera es esta?</translation>
    </message>
    <message>
        <source>What does this flag mean when it is flown alone?</source>
        <translation>¿Qué significa esta bandera izada sola?</translation>
    </message>
    <message>
        <source>Which flag, flown alone, means this?</source>
        <translation>¿Qué bandera, izada sola, significa esto?</translation>
    </message>
    <message>
        <source>Which flag has this Morse code?</source>
        <translation>¿Qué bandera tiene este código Morse?</translation>
    </message>
    <message>
        <source>What does this hoist signal?</source>
        <translation>¿Qué señala este izado?</translation>
    </message>
    <message>
        <source>Which hoist signals this?</source>
        <translation>¿Qué izado señala esto?</translation>
    </message>
    <message>
        <source>Choice %1</source>
        <translation>Opción %1</translation>
    </message>
    <message>
        <source>Choice %1: %2</source>
        <translation>Opción %1: %2</translation>
    </message>
    <message>
        <source>Right answer, %1</source>
        <translation>Respuesta correcta, %1</translation>
    </message>
    <message>
        <source>Your answer, %1</source>
        <translation>Su respuesta, %1</translation>
    </message>
    <message>
        <source>Which letter or digit does the lamp send?</source>
        <translation>¿Qué letra o cifra envía la lámpara?</translation>
    </message>
    <message>
        <source>What does the letter the lamp sends mean as a single-letter signal?</source>
        <translation>¿Qué significa, como señal de una letra, la letra que envía la lámpara?</translation>
    </message>
    <message>
        <source>What does the race committee mean by this signal?</source>
        <translation>¿Qué indica el comité de regatas con esta señal?</translation>
    </message>
    <message>
        <source>Which signal does the race committee make for this?</source>
        <translation>¿Qué señal muestra el comité de regatas para esto?</translation>
    </message>
    <message>
        <source>Which sounds go with this signal when it is displayed and when it is removed?</source>
        <translation>¿Qué sonidos acompañan a esta señal cuando se muestra y cuando se arría?</translation>
    </message>
    <message>
        <source>At a race, what does this flag mean?</source>
        <translation>En una regata, ¿qué significa esta bandera?</translation>
    </message>
    <message>
        <source>In the International Code, what does this flag mean when it is flown alone?</source>
        <translation>En el Código Internacional, ¿qué significa esta bandera izada sola?</translation>
    </message>
</context>
<context>
    <name>ResultTable</name>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Su respuesta</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Every question with your answer and the right one</source>
        <translation>Cada pregunta con su respuesta y la correcta</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>not answered</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>✓ Right</source>
        <translation>✓ Correcto</translation>
    </message>
    <message>
        <source>✗ Wrong</source>
        <translation>✗ Incorrecto</translation>
    </message>
    <message>
        <source>✗ Not answered</source>
        <translation>✗ Sin respuesta</translation>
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
        <translation>Los últimos textos transmitidos con el manipulador, con las cifras de la transmisión</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leído</translation>
    </message>
    <message>
        <source>Words a minute</source>
        <translation>Palabras por minuto</translation>
    </message>
    <message>
        <source>Dah to dit</source>
        <translation>Raya a punto</translation>
    </message>
    <message>
        <source>Letter spacing (dits)</source>
        <translation>Espacio entre letras (puntos)</translation>
    </message>
    <message>
        <source>Dits vary (%)</source>
        <translation>Variación de los puntos (%)</translation>
    </message>
    <message>
        <source>Dahs vary (%)</source>
        <translation>Variación de las rayas (%)</translation>
    </message>
    <message>
        <source>Nothing sent yet.</source>
        <translation>Aún no se ha transmitido nada.</translation>
    </message>
</context>
<context>
    <name>SendingPage</name>
    <message>
        <source>What to send</source>
        <translation>Qué transmitir</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Signal lamp: hold the left mouse button on it to key</source>
        <translation>Lámpara de señales: mantenga pulsado el botón izquierdo del ratón sobre ella para transmitir</translation>
    </message>
    <message>
        <source>Single letters and figures</source>
        <translation>Letras y cifras sueltas</translation>
    </message>
    <message>
        <source>Groups of five characters</source>
        <translation>Grupos de cinco caracteres</translation>
    </message>
    <message>
        <source>Procedure signals</source>
        <translation>Señales de procedimiento</translation>
    </message>
    <message>
        <source>Sending test</source>
        <translation>Prueba de transmisión</translation>
    </message>
    <message>
        <source> words a minute</source>
        <translation> palabras por minuto</translation>
    </message>
    <message>
        <source>Speed asked for</source>
        <translation>Velocidad pedida</translation>
    </message>
    <message>
        <source>S&amp;peed:</source>
        <translation>&amp;Velocidad:</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <source>Start sending</source>
        <translation>Empezar a transmitir</translation>
    </message>
    <message>
        <source>Ho&amp;me</source>
        <translation>&amp;Inicio</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Hecho</translation>
    </message>
    <message>
        <source>Done: read what was keyed</source>
        <translation>Hecho: leer lo transmitido</translation>
    </message>
    <message>
        <source>What was read</source>
        <translation>Lo que se leyó</translation>
    </message>
    <message>
        <source>Figures of your keying</source>
        <translation>Cifras de su transmisión</translation>
    </message>
    <message>
        <source>Show it sent &amp;right</source>
        <translation>Verlo transmitido &amp;bien</translation>
    </message>
    <message>
        <source>Show the text sent right on the lamp at your speed</source>
        <translation>Mostrar el texto bien transmitido en la lámpara a su velocidad</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Next text</source>
        <translation>Texto siguiente</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Otra vez</translation>
    </message>
    <message>
        <source>Choose what to send again</source>
        <translation>Elegir de nuevo qué transmitir</translation>
    </message>
    <message>
        <source>Text %1 of %2</source>
        <translation>Texto %1 de %2</translation>
    </message>
    <message>
        <source>What does the signal %1 mean?</source>
        <translation>¿Qué significa la señal %1?</translation>
    </message>
    <message>
        <source>Send: %1</source>
        <translation>Transmita: %1</translation>
    </message>
    <message>
        <source>%1. Key it with the space bar or the left mouse button on the lamp, then press Enter.</source>
        <translation>%1. Transmítalo con la barra espaciadora o el botón izquierdo del ratón sobre la lámpara y pulse Intro.</translation>
    </message>
    <message>
        <source>%1 Right.</source>
        <translation>%1 Correcto.</translation>
    </message>
    <message>
        <source>%1 It means: %2</source>
        <translation>%1 Significa: %2</translation>
    </message>
    <message>
        <source>Key the text first, then press Enter.</source>
        <translation>Transmita primero el texto y luego pulse Intro.</translation>
    </message>
    <message>
        <source>%1 Read right</source>
        <translation>%1 Leído bien</translation>
    </message>
    <message>
        <source>%1 Not read as asked</source>
        <translation>%1 No se leyó lo pedido</translation>
    </message>
    <message>
        <source>Press Enter for the next text.</source>
        <translation>Pulse Intro para el texto siguiente.</translation>
    </message>
    <message>
        <source>%1 %2 not read</source>
        <translation>%1 %2 no leído</translation>
    </message>
    <message>
        <source>%1 %2 read as %3</source>
        <translation>%1 %2 leído como %3</translation>
    </message>
    <message>
        <source>Speed: %1 words a minute (%2 asked).</source>
        <translation>Velocidad: %1 palabras por minuto (se pidieron %2).</translation>
    </message>
    <message>
        <source>Dah to dit: %1 to 1 (%2 to 1 is standard).</source>
        <translation>Raya a punto: %1 a 1 (lo normal es %2 a 1).</translation>
    </message>
    <message>
        <source>Letter spacing: %1 dits (%2 is standard).</source>
        <translation>Espacio entre letras: %1 puntos (lo normal es %2).</translation>
    </message>
    <message>
        <source>Word spacing: %1 dits (%2 is standard).</source>
        <translation>Espacio entre palabras: %1 puntos (lo normal es %2).</translation>
    </message>
    <message>
        <source>Evenness: your dits vary by %1 %, your dahs by %2 %.</source>
        <translation>Regularidad: sus puntos varían un %1 %, sus rayas un %2 %.</translation>
    </message>
    <message>
        <source>%1 Sending test passed</source>
        <translation>%1 Prueba de transmisión superada</translation>
    </message>
    <message>
        <source>%1 Sending test not passed</source>
        <translation>%1 Prueba de transmisión no superada</translation>
    </message>
    <message>
        <source>%1 of %2 characters read right in their place (%3 %; %4 % passes).</source>
        <translation>%1 de %2 caracteres leídos bien en su lugar (%3 %; se aprueba con el %4 %).</translation>
    </message>
    <message>
        <source>Sending drill done</source>
        <translation>Ejercicio de transmisión terminado</translation>
    </message>
    <message>
        <source>%1 of %2 characters read right (%3 %).</source>
        <translation>%1 de %2 caracteres leídos bien (%3 %).</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>On average:</source>
        <translation>De media:</translation>
    </message>
    <message>
        <source>Sending Morse by light</source>
        <translation>Transmitir Morse por luz</translation>
    </message>
    <message>
        <source>Choose what to send and the speed, then press Enter to start.</source>
        <translation>Elija qué transmitir y la velocidad, y pulse Intro para empezar.</translation>
    </message>
    <message>
        <source>&amp;Stop the test</source>
        <translation>&amp;Detener la prueba</translation>
    </message>
    <message>
        <source>&amp;Go on</source>
        <translation>&amp;Seguir</translation>
    </message>
    <message>
        <source>The sending test under way stops without its result; the texts sent so far stay in your progress.</source>
        <translation>La prueba de transmisión en curso se detiene sin resultado; los textos ya transmitidos quedan en su progreso.</translation>
    </message>
    <message>
        <source>&amp;What to send:</source>
        <translation>&amp;Qué transmitir:</translation>
    </message>
    <message>
        <source>Asked: %1. Read: %2.</source>
        <translation>Pedido: %1. Leído: %2.</translation>
    </message>
    <message>
        <source>Evenness: your dits vary by %1 %.</source>
        <translation>Regularidad: sus puntos varían un %1 %.</translation>
    </message>
    <message>
        <source>Evenness: your dahs vary by %1 %.</source>
        <translation>Regularidad: sus rayas varían un %1 %.</translation>
    </message>
    <message>
        <source>Pennolo sending</source>
        <translation>Pennolo: transmisión</translation>
    </message>
</context>
<context>
    <name>StartDrillPage</name>
    <message>
        <source>Start sequence</source>
        <translation>Procedimiento de salida</translation>
    </message>
    <message>
        <source>A race&apos;s start, signal by signal: the committee boat raises and lowers its flags with their sounds, and stops now and then to ask you.</source>
        <translation>La salida de una regata, señal a señal: el barco del comité iza y arría sus banderas con sus sonidos, y se detiene de vez en cuando para preguntarle.</translation>
    </message>
    <message>
        <source>Preparatory signal</source>
        <translation>Señal de preparación</translation>
    </message>
    <message>
        <source>&amp;Preparatory signal:</source>
        <translation>Señal de &amp;preparación:</translation>
    </message>
    <message>
        <source>Nothing goes wrong</source>
        <translation>Todo sale bien</translation>
    </message>
    <message>
        <source>Some boats are over the line</source>
        <translation>Algunos barcos están fuera de la línea</translation>
    </message>
    <message>
        <source>Too many boats are over the line</source>
        <translation>Demasiados barcos están fuera de la línea</translation>
    </message>
    <message>
        <source>The start is postponed during the sequence</source>
        <translation>La salida se aplaza durante el procedimiento</translation>
    </message>
    <message>
        <source>What happens at the start</source>
        <translation>Lo que ocurre en la salida</translation>
    </message>
    <message>
        <source>&amp;What happens:</source>
        <translation>&amp;Lo que ocurre:</translation>
    </message>
    <message>
        <source>Compressed: a minute lasts six seconds</source>
        <translation>Acelerado: un minuto dura seis segundos</translation>
    </message>
    <message>
        <source>Real time</source>
        <translation>Tiempo real</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Tiempo:</translation>
    </message>
    <message>
        <source>Ho&amp;me</source>
        <translation>&amp;Inicio</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Comenzar</translation>
    </message>
    <message>
        <source>Start the sequence</source>
        <translation>Comenzar el procedimiento</translation>
    </message>
    <message>
        <source>What the committee did last</source>
        <translation>Lo último que hizo el comité</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>Stop the sequence</source>
        <translation>Detener el procedimiento</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Otra vez</translation>
    </message>
    <message>
        <source>Set up another sequence</source>
        <translation>Preparar otro procedimiento</translation>
    </message>
    <message>
        <source>The sequence is about to begin.</source>
        <translation>El procedimiento va a empezar.</translation>
    </message>
    <message>
        <source>Choice %1: %2</source>
        <translation>Opción %1: %2</translation>
    </message>
    <message>
        <source>✓ Right: %1</source>
        <translation>✓ Correcto: %1</translation>
    </message>
    <message>
        <source>✗ The answer: %1</source>
        <translation>✗ La respuesta: %1</translation>
    </message>
    <message>
        <source>The sequence is over. You answered %1 of %2 questions right.</source>
        <translation>El procedimiento ha terminado. Ha acertado %1 de %2 preguntas.</translation>
    </message>
    <message>
        <source>This answer could not be saved: %1</source>
        <translation>No se pudo guardar esta respuesta: %1</translation>
    </message>
</context>
<context>
    <name>StudyPage</name>
    <message>
        <source>Back to the home</source>
        <translation>Volver al inicio</translation>
    </message>
</context>
<context>
    <name>StudyWindow</name>
    <message>
        <source>&amp;Leave it</source>
        <translation>&amp;Abandonar</translation>
    </message>
    <message>
        <source>&amp;Go on</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>&amp;Close the window</source>
        <translation>&amp;Cerrar la ventana</translation>
    </message>
    <message>
        <source>Start se&amp;quence…</source>
        <translation>Pr&amp;ocedimiento de salida…</translation>
    </message>
    <message>
        <source>Start-sequence drill</source>
        <translation>Ejercicio de procedimiento de salida</translation>
    </message>
    <message>
        <source>Fl&amp;ash round…</source>
        <translation>Ronda r&amp;elámpago…</translation>
    </message>
    <message>
        <source>Flash round: flags at a glance</source>
        <translation>Ronda relámpago: banderas de un vistazo</translation>
    </message>
</context>
<context>
    <name>SyncDialog</name>
    <message>
        <source>Keep Progress in Step</source>
        <translation>Progreso al día</translation>
    </message>
    <message>
        <source>Keep progress in step through a folder</source>
        <translation>Mantener el progreso al día mediante una carpeta</translation>
    </message>
    <message>
        <source>Pennolo can keep one progress on several computers through a folder that a synchronisation tool (Syncthing, Nextcloud, a network share) keeps alike on each of them. Each computer writes its answers to a file of its own in that folder and takes in the others&apos; answers.</source>
        <translation>Pennolo puede llevar un mismo progreso en varios ordenadores mediante una carpeta que una herramienta de sincronización (Syncthing, Nextcloud, una carpeta compartida en red) mantiene igual en cada uno de ellos. Cada ordenador escribe sus respuestas en un archivo propio de esa carpeta y recoge las respuestas de los demás.</translation>
    </message>
    <message>
        <source>Shared folder</source>
        <translation>Carpeta compartida</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Elegir…</translation>
    </message>
    <message>
        <source>Choose the shared folder</source>
        <translation>Elegir la carpeta compartida</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>Stop keeping progress in step</source>
        <translation>Dejar de mantener el progreso al día</translation>
    </message>
    <message>
        <source>&amp;Merge now</source>
        <translation>&amp;Fusionar ahora</translation>
    </message>
    <message>
        <source>Merge the folder&apos;s answers now</source>
        <translation>Fusionar ahora las respuestas de la carpeta</translation>
    </message>
    <message>
        <source>This computer&apos;s name</source>
        <translation>Nombre de este ordenador</translation>
    </message>
    <message>
        <source>This computer&apos;s device id</source>
        <translation>Identificador de dispositivo de este ordenador</translation>
    </message>
    <message>
        <source>Computers found in the folder</source>
        <translation>Ordenadores encontrados en la carpeta</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Device id</source>
        <translation>Identificador de dispositivo</translation>
    </message>
    <message>
        <source>Last answer</source>
        <translation>Última respuesta</translation>
    </message>
    <message>
        <source>The last merge</source>
        <translation>La última fusión</translation>
    </message>
    <message>
        <source>Shared folder:</source>
        <translation>Carpeta compartida:</translation>
    </message>
    <message>
        <source>This computer&apos;s &amp;name:</source>
        <translation>&amp;Nombre de este ordenador:</translation>
    </message>
    <message>
        <source>Device id:</source>
        <translation>Identificador de dispositivo:</translation>
    </message>
    <message>
        <source>Computers found:</source>
        <translation>Ordenadores encontrados:</translation>
    </message>
    <message>
        <source>Last merge:</source>
        <translation>Última fusión:</translation>
    </message>
    <message>
        <source>Choose the Shared Folder</source>
        <translation>Elegir la carpeta compartida</translation>
    </message>
    <message>
        <source>None: progress is kept on this computer only</source>
        <translation>Ninguna: el progreso se guarda solo en este ordenador</translation>
    </message>
    <message>
        <source>(not named)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>%1 (this computer)</source>
        <translation>%1 (este ordenador)</translation>
    </message>
    <message>
        <source>No answer yet</source>
        <translation>Aún sin respuestas</translation>
    </message>
    <message>
        <source>Nothing is merged while no folder is chosen.</source>
        <translation>No se fusiona nada mientras no se elija una carpeta.</translation>
    </message>
    <message>
        <source>Not merged yet.</source>
        <translation>Aún no se ha fusionado.</translation>
    </message>
    <message>
        <source>Merged at %1.</source>
        <translation>Fusionado el %1.</translation>
    </message>
    <message>
        <source>Merged in part at %1.</source>
        <translation>Fusionado en parte el %1.</translation>
    </message>
    <message>
        <source>Answers taken in from other computers: %1.</source>
        <translation>Respuestas recogidas de otros ordenadores: %1.</translation>
    </message>
    <message>
        <source>Answers taken back by an undo or a reset on another computer: %1.</source>
        <translation>Respuestas retiradas por una anulación o un reinicio en otro ordenador: %1.</translation>
    </message>
</context>
<context>
    <name>TarnwickLegals</name>
    <message>
        <source>Pennolo emblem</source>
        <translation>Emblema de Pennolo</translation>
    </message>
    <message>
        <source>Ensign</source>
        <translation>Pabellón</translation>
    </message>
</context>
<context>
    <name>TarnwickSoft</name>
    <message>
        <source>Tarnwick Software emblem</source>
        <translation>Emblema de Tarnwick Software</translation>
    </message>
    <message>
        <source>Legal notice</source>
        <translation>Aviso legal</translation>
    </message>
</context>
<context>
    <name>ThresholdChart</name>
    <message>
        <source>Flash round thresholds per day over the last %1 days</source>
        <translation>Umbrales de las rondas relámpago por día en los últimos %1 días</translation>
    </message>
    <message>
        <source>Single flags on %1: %2 ms on average, %3 ms at best.</source>
        <translation>Banderas sueltas el %1: %2 ms de media, %3 ms en el mejor caso.</translation>
    </message>
    <message>
        <source>Two-flag hoists on %1: %2 ms on average, %3 ms at best.</source>
        <translation>Izados de dos banderas el %1: %2 ms de media, %3 ms en el mejor caso.</translation>
    </message>
    <message>
        <source>No flash round has settled in these days.</source>
        <translation>Ninguna ronda relámpago se ha estabilizado en estos días.</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>How briefly a picture can show for you to know four in five. Solid: single flags; dashed: hoists. Dot: the day&apos;s mean; ring: its best. Lower is quicker.</source>
        <translation>El tiempo más breve que puede mostrarse una imagen para que reconozca cuatro de cada cinco. Continua: banderas sueltas; discontinua: izados. Punto: la media del día; anillo: el mejor. Más bajo es más rápido.</translation>
    </message>
</context>
<context>
    <name>accessibility</name>
    <message>
        <source>A flag</source>
        <translation>Una bandera</translation>
    </message>
    <message>
        <source>A picture</source>
        <translation>Una imagen</translation>
    </message>
</context>
<context>
    <name>bitmapfile</name>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>es demasiado grande</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>está incompleta</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>no contiene ninguna imagen</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Start with the practice window alone.</source>
        <translation>Empezar solo con la ventana de práctica.</translation>
    </message>
    <message>
        <source>Start with the progress window alone.</source>
        <translation>Empezar solo con la ventana de progreso.</translation>
    </message>
    <message>
        <source>Write printable flashcards to FILE.pdf and exit; needs no display.</source>
        <translation>Escribir tarjetas imprimibles en FILE.pdf y salir; no necesita pantalla.</translation>
    </message>
    <message>
        <source>Write the one-page reference sheet to FILE.pdf and exit; needs no display.</source>
        <translation>Escribir la hoja de referencia de una página en FILE.pdf y salir; no necesita pantalla.</translation>
    </message>
    <message>
        <source>Write the learner&apos;s cards and reviews as two CSV files into DIR and exit; needs no display.</source>
        <translation>Escribir las tarjetas y los repasos del alumno como dos archivos CSV en DIR y salir; no necesita pantalla.</translation>
    </message>
    <message>
        <source>pennolo: a display is needed to open a window (DISPLAY or WAYLAND_DISPLAY is not set)</source>
        <translation>pennolo: se necesita una pantalla para abrir una ventana (DISPLAY o WAYLAND_DISPLAY no están definidos)</translation>
    </message>
    <message>
        <source>Learn the signal flags of the International Code of Signals: their pictures, names, meanings and Morse code.</source>
        <translation>Aprenda las banderas del Código Internacional de Señales: su aspecto, su nombre, su significado y su código Morse.</translation>
    </message>
    <message>
        <source>With --print-cards: which cards, flags, signals or all (the default).</source>
        <translation>Con --print-cards: qué tarjetas, flags (banderas), signals (señales) o all (todas, por defecto).</translation>
    </message>
    <message>
        <source>With --print-cards: the paper, a4 or letter (the default is the locale&apos;s).</source>
        <translation>Con --print-cards: el papel, a4 o letter (por defecto, el de la configuración regional).</translation>
    </message>
    <message>
        <source>pennolo: %1
Try &apos;pennolo --help&apos; for more information.
</source>
        <translation>pennolo: %1
Pruebe «pennolo --help» para más información.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>--cards takes flags, signals or all, not &apos;%1&apos;</source>
        <translation>--cards admite flags, signals o all, no «%1»</translation>
    </message>
    <message>
        <source>--paper takes a4 or letter, not &apos;%1&apos;</source>
        <translation>--paper admite a4 o letter, no «%1»</translation>
    </message>
    <message>
        <source>Print the hoist of GROUP (letters, digits and &apos;.&apos; for the decimal point) of one set of flags in the main window&apos;s keys, top first, and exit; needs no display.</source>
        <translation>Muestra el izado de GROUP (letras, cifras y «.» para el punto decimal) con un solo juego de banderas, en las teclas de la ventana principal, de arriba abajo, y sale; no necesita pantalla.</translation>
    </message>
    <message>
        <source>Print the group that the hoist typed as KEYS (the main window&apos;s keys, top first) reads, and exit; needs no display.</source>
        <translation>Muestra el grupo que indica el izado escrito como KEYS (las teclas de la ventana principal, de arriba abajo), y sale; no necesita pantalla.</translation>
    </message>
    <message>
        <source>Start with the Hoists window alone.</source>
        <translation>Empezar solo con la ventana de izados.</translation>
    </message>
    <message>
        <source>Write the hoist of the group given by --group to FILE.pdf and exit; needs no display.</source>
        <translation>Escribe el izado del grupo dado con --group en FILE.pdf y sale; no necesita pantalla.</translation>
    </message>
    <message>
        <source>Open the signal-lamp drill on the flashing-light exam, ready to start with Enter.</source>
        <translation>Abre el ejercicio de la lámpara de señales en el examen de destellos, listo para empezar con Intro.</translation>
    </message>
    <message>
        <source>With --print-hoist: the group to hoist (letters, digits and &apos;.&apos; for the decimal point).</source>
        <translation>Con --print-hoist: el grupo que izar (letras, cifras y «.» para el punto decimal).</translation>
    </message>
    <message>
        <source>With --lamp-exam: the exam&apos;s number, 0 to 999999, to sit that exam again.</source>
        <translation>Con --lamp-exam: el número del examen, de 0 a 999999, para repetir ese examen.</translation>
    </message>
    <message>
        <source>With --lamp-exam: send by light and sound, not by light alone.</source>
        <translation>Con --lamp-exam: transmitir con luz y sonido, no solo con luz.</translation>
    </message>
    <message>
        <source>--print-hoist and --group go together</source>
        <translation>--print-hoist y --group van juntas</translation>
    </message>
    <message>
        <source>--seed takes an exam number from 0 to 999999, not &apos;%1&apos;</source>
        <translation>--seed admite un número de examen de 0 a 999999, no «%1»</translation>
    </message>
    <message>
        <source>%1 needs at least one character</source>
        <translation>%1 necesita al menos un carácter</translation>
    </message>
    <message>
        <source>--read-hoist takes the main window&apos;s keys (a-z, 0-9, &apos;,&apos;, &apos;.&apos;, &apos;/&apos; and &apos;#&apos;): &apos;%1&apos;, character %2 of &apos;%3&apos;, is none of them</source>
        <translation>--read-hoist admite las teclas de la ventana principal (a-z, 0-9, «,», «.», «/» y «#»): «%1», el carácter %2 de «%3», no es ninguna de ellas</translation>
    </message>
    <message>
        <source>%1 takes letters, digits and &apos;.&apos;: &apos;%2&apos;, character %3 of &apos;%4&apos;, is none of them</source>
        <translation>%1 admite letras, cifras y «.»: «%2», el carácter %3 de «%4», no es nada de eso</translation>
    </message>
    <message>
        <source>--%1 is given more than once; give it once</source>
        <translation>--%1 aparece más de una vez; indíquelo una sola vez</translation>
    </message>
    <message>
        <source>Open the sending drill, where you key Morse by light, ready to start with Enter.</source>
        <translation>Abrir el ejercicio de transmisión, donde transmite Morse por luz, listo para empezar con Intro.</translation>
    </message>
    <message>
        <source>With --lamp-exam: the speed, 4 to 8 words a minute (the default is 4). With --send: the speed asked for, 4 to 20 words a minute (the default is 8).</source>
        <translation>Con --lamp-exam: la velocidad, de 4 a 8 palabras por minuto (4 por defecto). Con --send: la velocidad pedida, de 4 a 20 palabras por minuto (8 por defecto).</translation>
    </message>
    <message>
        <source>choose one of --practice, --progress, --print-cards, --print-sheet, --export-progress, --hoist, --read-hoist, --hoists, --print-hoist, --lamp-exam and --send</source>
        <translation>elija solo una de --practice, --progress, --print-cards, --print-sheet, --export-progress, --hoist, --read-hoist, --hoists, --print-hoist, --lamp-exam y --send</translation>
    </message>
    <message>
        <source>--wpm goes with --lamp-exam or --send</source>
        <translation>--wpm va con --lamp-exam o --send</translation>
    </message>
    <message>
        <source>--seed and --sound go with --lamp-exam</source>
        <translation>--seed y --sound van con --lamp-exam</translation>
    </message>
    <message>
        <source>--wpm takes a speed from 4 to 20 with --send (from 4 to 8 with --lamp-exam), not &apos;%1&apos;</source>
        <translation>--wpm admite una velocidad de 4 a 20 con --send (de 4 a 8 con --lamp-exam), no «%1»</translation>
    </message>
    <message>
        <source>--wpm takes a speed from 4 to 8 with --lamp-exam (from 4 to 20 with --send), not &apos;%1&apos;</source>
        <translation>--wpm admite una velocidad de 4 a 8 con --lamp-exam (de 4 a 20 con --send), no «%1»</translation>
    </message>
    <message>
        <source>With --print-cards: the course whose cards are printed, by its id (the default is all, every flag and signal).</source>
        <translation>Con --print-cards: el curso cuyas tarjetas se imprimen, por su identificador (por defecto all, todas las banderas y señales).</translation>
    </message>
    <message>
        <source>--course takes one of %1, not &apos;%2&apos;</source>
        <translation>--course admite uno de %1, no «%2»</translation>
    </message>
    <message>
        <source>With --print-cards: the flags as a colour vision sees them, protan, deutan or tritan, each page labelled.</source>
        <translation>Con --print-cards: las banderas tal como las ve una visión de los colores, protan, deutan o tritan, con cada página rotulada.</translation>
    </message>
    <message>
        <source>--vision takes protan, deutan or tritan, not &apos;%1&apos;</source>
        <translation>--vision admite protan, deutan o tritan, no «%1»</translation>
    </message>
    <message>
        <source>--cards, --course, --paper and --vision go with --print-cards</source>
        <translation>--cards, --course, --paper y --vision van con --print-cards</translation>
    </message>
</context>
<context>
    <name>courses</name>
    <message>
        <source>Every flag and signal</source>
        <translation>Todas las banderas y señales</translation>
    </message>
    <message>
        <source>The alphabet flags</source>
        <translation>Las banderas del alfabeto</translation>
    </message>
    <message>
        <source>Numeral pennants, substitutes and the code pennant</source>
        <translation>Gallardetes numerales, repetidores y gallardete característico</translation>
    </message>
    <message>
        <source>Single-letter meanings</source>
        <translation>Significados de una letra</translation>
    </message>
    <message>
        <source>Small-boat licence</source>
        <translation>Titulación de embarcaciones de recreo</translation>
    </message>
    <message>
        <source>Single-letter signals by flashing light</source>
        <translation>Señales de una letra por destellos</translation>
    </message>
    <message>
        <source>Two-flag signals</source>
        <translation>Señales de dos banderas</translation>
    </message>
    <message>
        <source>Emergency signals</source>
        <translation>Señales de emergencia</translation>
    </message>
    <message>
        <source>Racing signals</source>
        <translation>Señales de regata</translation>
    </message>
</context>
<context>
    <name>deck</name>
    <message>
        <source>Flag to name</source>
        <translation>De la bandera al nombre</translation>
    </message>
    <message>
        <source>Name to flag</source>
        <translation>Del nombre a la bandera</translation>
    </message>
    <message>
        <source>Flag to meaning</source>
        <translation>De la bandera al significado</translation>
    </message>
    <message>
        <source>Meaning to flag</source>
        <translation>Del significado a la bandera</translation>
    </message>
    <message>
        <source>Morse to flag</source>
        <translation>Del Morse a la bandera</translation>
    </message>
    <message>
        <source>Hoist to signal</source>
        <translation>Del izado a la señal</translation>
    </message>
    <message>
        <source>Signal to hoist</source>
        <translation>De la señal al izado</translation>
    </message>
    <message>
        <source>Lamp to letter</source>
        <translation>De la lámpara a la letra</translation>
    </message>
    <message>
        <source>Lamp to meaning</source>
        <translation>De la lámpara al significado</translation>
    </message>
    <message>
        <source>Race signal to meaning</source>
        <translation>De la señal de regata a su significado</translation>
    </message>
    <message>
        <source>Meaning to race signal</source>
        <translation>Del significado a la señal de regata</translation>
    </message>
    <message>
        <source>Race signal to sounds</source>
        <translation>De la señal de regata a sus sonidos</translation>
    </message>
    <message>
        <source>At a race</source>
        <translation>En regata</translation>
    </message>
    <message>
        <source>In the International Code</source>
        <translation>En el Código Internacional</translation>
    </message>
</context>
<context>
    <name>exam</name>
    <message>
        <source>All forty flags by name</source>
        <translation>Las cuarenta banderas por su nombre</translation>
    </message>
    <message>
        <source>Single-flag meanings</source>
        <translation>Significados de una sola bandera</translation>
    </message>
    <message>
        <source>Numeral pennants and substitutes</source>
        <translation>Gallardetes numerales y repetidores</translation>
    </message>
    <message>
        <source>Emergency signals</source>
        <translation>Señales de emergencia</translation>
    </message>
    <message>
        <source>All two-flag signals</source>
        <translation>Todas las señales de dos banderas</translation>
    </message>
    <message>
        <source>Morse code of the flags</source>
        <translation>Código Morse de las banderas</translation>
    </message>
    <message>
        <source>Missed last time</source>
        <translation>Falladas la última vez</translation>
    </message>
    <message>
        <source>Each flag is shown, and you pick its name.</source>
        <translation>Se muestra cada bandera, y usted elige su nombre.</translation>
    </message>
    <message>
        <source>A meaning is given, and you pick the flag that means it when flown alone.</source>
        <translation>Se da un significado, y usted elige la bandera que lo significa izada sola.</translation>
    </message>
    <message>
        <source>Each numeral pennant and substitute is shown, and you pick its name.</source>
        <translation>Se muestra cada gallardete numeral y cada repetidor, y usted elige su nombre.</translation>
    </message>
    <message>
        <source>Each emergency hoist is shown, and you pick what it signals.</source>
        <translation>Se muestra cada izado de emergencia, y usted elige lo que señala.</translation>
    </message>
    <message>
        <source>Each two-flag hoist is shown, and you pick what it signals.</source>
        <translation>Se muestra cada señal de dos banderas, y usted elige lo que señala.</translation>
    </message>
    <message>
        <source>The lamp flashes and sounds a flag&apos;s Morse, and you pick the flag.</source>
        <translation>La lámpara destella y suena el Morse de una bandera, y usted elige la bandera.</translation>
    </message>
    <message>
        <source>The questions you missed in your last exam, each asked as it was then.</source>
        <translation>Las preguntas que falló en su último examen, cada una hecha como entonces.</translation>
    </message>
</context>
<context>
    <name>hoists</name>
    <message>
        <source>1st substitute: repeats %1, the first letter from the top</source>
        <translation>1.er repetidor: repite %1, la primera letra desde arriba</translation>
    </message>
    <message>
        <source>2nd substitute: repeats %1, the second letter from the top</source>
        <translation>2.º repetidor: repite %1, la segunda letra desde arriba</translation>
    </message>
    <message>
        <source>3rd substitute: repeats %1, the third letter from the top</source>
        <translation>3.er repetidor: repite %1, la tercera letra desde arriba</translation>
    </message>
    <message>
        <source>1st substitute: repeats %1, the first numeral from the top</source>
        <translation>1.er repetidor: repite %1, el primer número desde arriba</translation>
    </message>
    <message>
        <source>2nd substitute: repeats %1, the second numeral from the top</source>
        <translation>2.º repetidor: repite %1, el segundo número desde arriba</translation>
    </message>
    <message>
        <source>3rd substitute: repeats %1, the third numeral from the top</source>
        <translation>3.er repetidor: repite %1, el tercer número desde arriba</translation>
    </message>
    <message>
        <source>There is nothing to hoist.</source>
        <translation>No hay nada que izar.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at place %2 stands for no flag.</source>
        <translation>«%1» en la posición %2 no corresponde a ninguna bandera.</translation>
    </message>
    <message>
        <source>%1 at place %2 is hoisted a second time, and one set has each flag only once.</source>
        <translation>%1 en la posición %2 se iza por segunda vez, y un juego tiene cada bandera una sola vez.</translation>
    </message>
    <message>
        <source>%1 at place %2 needs the first substitute a second time, and one set has it only once.</source>
        <translation>%1 en la posición %2 necesita el primer repetidor por segunda vez, y un juego lo tiene una sola vez.</translation>
    </message>
    <message>
        <source>%1 at place %2 needs the second substitute a second time, and one set has it only once.</source>
        <translation>%1 en la posición %2 necesita el segundo repetidor por segunda vez, y un juego lo tiene una sola vez.</translation>
    </message>
    <message>
        <source>%1 at place %2 needs the third substitute a second time, and one set has it only once.</source>
        <translation>%1 en la posición %2 necesita el tercer repetidor por segunda vez, y un juego lo tiene una sola vez.</translation>
    </message>
    <message>
        <source>The substitute at the top has no flag above it to repeat.</source>
        <translation>El repetidor de arriba no tiene encima ninguna bandera que repetir.</translation>
    </message>
    <message>
        <source>The first substitute at place %1 has nothing to repeat.</source>
        <translation>El primer repetidor en la posición %1 no tiene nada que repetir.</translation>
    </message>
    <message>
        <source>The second substitute at place %1 has nothing to repeat: fewer than two flags of one class stand right above it.</source>
        <translation>El segundo repetidor en la posición %1 no tiene nada que repetir: hay menos de dos banderas de una misma clase justo encima.</translation>
    </message>
    <message>
        <source>The third substitute at place %1 has nothing to repeat: fewer than three flags of one class stand right above it.</source>
        <translation>El tercer repetidor en la posición %1 no tiene nada que repetir: hay menos de tres banderas de una misma clase justo encima.</translation>
    </message>
    <message>
        <source>%1 at place %2 is already hoisted, and no substitute can repeat it: the flags right above it are numerals.</source>
        <translation>%1 en la posición %2 ya está izado, y ningún repetidor puede repetirlo: las banderas justo encima son números.</translation>
    </message>
    <message>
        <source>%1 at place %2 is already hoisted, and no substitute can repeat it: the flags right above it are letters.</source>
        <translation>%1 en la posición %2 ya está izado, y ningún repetidor puede repetirlo: las banderas justo encima son letras.</translation>
    </message>
    <message>
        <source>%1 at place %2 is already hoisted, and no substitute can repeat it: it is not among the first three flags of the class right above it.</source>
        <translation>%1 en la posición %2 ya está izado, y ningún repetidor puede repetirlo: no está entre las tres primeras banderas de la clase justo encima.</translation>
    </message>
    <message>
        <source>The decimal point at place %1 does not stand between two digits.</source>
        <translation>El punto decimal en la posición %1 no está entre dos cifras.</translation>
    </message>
    <message>
        <source>The decimal point at place %1 needs the answering pennant a second time, and one set has it only once.</source>
        <translation>El punto decimal en la posición %1 necesita el gallardete de contestación por segunda vez, y un juego lo tiene una sola vez.</translation>
    </message>
    <message>
        <source>numeral %1</source>
        <translation>gallardete %1</translation>
    </message>
    <message>
        <source>first substitute</source>
        <translation>primer repetidor</translation>
    </message>
    <message>
        <source>second substitute</source>
        <translation>segundo repetidor</translation>
    </message>
    <message>
        <source>third substitute</source>
        <translation>tercer repetidor</translation>
    </message>
    <message>
        <source>answering pennant</source>
        <translation>gallardete de contestación</translation>
    </message>
    <message>
        <source>On the keys, . is the second substitute: the decimal point is the answering pennant, #.</source>
        <translation>En el teclado, . es el segundo repetidor: el punto decimal es el gallardete de contestación, #.</translation>
    </message>
    <message>
        <source>On the keys, . is the second substitute: the decimal point is the answering pennant, #, so %1 is hoisted %2.</source>
        <translation>En el teclado, . es el segundo repetidor: el punto decimal es el gallardete de contestación, #, así que %1 se iza %2.</translation>
    </message>
</context>
<context>
    <name>info</name>
    <message>
        <source>Flags Help</source>
        <translation>Ayuda de las banderas</translation>
    </message>
    <message>
        <source>Flag Help</source>
        <translation>Ayuda de las banderas</translation>
    </message>
    <message>
        <source>Click on any small flag and a larger version along with its value, any special meanings will show on the right of the window. The morse will repeat if you click on the button showing the morse key.</source>
        <translation>Haga clic en una bandera pequeña: a la derecha de la ventana aparece en grande, con su valor y sus significados especiales. El Morse se repite si hace clic en el botón del manipulador.</translation>
    </message>
    <message>
        <source>Press a key on the keyboard for the reverse process (value to flag). Keys &quot;,&quot;, &quot;.&quot; and &quot;/&quot; bring up Substitutes 1, 2, and 3 respectively. &quot;#&quot; displays the Code and Answer pennant.</source>
        <translation>Pulse una tecla para el camino inverso (del valor a la bandera). Las teclas «,», «.» y «/» muestran los repetidores 1, 2 y 3. «#» muestra el gallardete característico y de contestación.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Tarnwick Legal Matters</source>
        <translation>Tarnwick: aviso legal</translation>
    </message>
    <message>
        <source>Please read this!</source>
        <translation>¡Léalo, por favor!</translation>
    </message>
    <message>
        <source>© 2026 Tarnwick Software. Pennolo is free software under the MIT License: anyone may use, copy, modify, publish, distribute and sell it, free of charge, provided this notice is kept in every copy. It comes as is, without warranty of any kind. The flag designs are in the public domain.</source>
        <translation>© 2026 Tarnwick Software. Pennolo es software libre bajo la licencia MIT: cualquiera puede usarlo, copiarlo, modificarlo, publicarlo, distribuirlo y venderlo, gratis, siempre que este aviso figure en cada copia. Se ofrece tal cual, sin garantía de ningún tipo. Los diseños de las banderas son de dominio público.</translation>
    </message>
    <message>
        <source>No liability is accepted for either errors or for the misuse of this product.</source>
        <translation>No se acepta responsabilidad alguna por errores ni por el mal uso de este producto.</translation>
    </message>
    <message>
        <source>While all products are pre-screened for viruses, it is recommended that users carry out further screening on their own PC before running the product.</source>
        <translation>Aunque todos los productos se revisan contra virus, se recomienda que cada usuario los revise también en su propio ordenador antes de ejecutarlos.</translation>
    </message>
    <message>
        <source>I hope you are finding this product useful.  If so, a small donation will help me get the boat on the water while I can still lift a winch handle...</source>
        <translation>Espero que este producto le resulte útil. Si es así, un pequeño donativo me ayudará a echar el barco al agua mientras aún pueda levantar una manivela de winche...</translation>
    </message>
    <message>
        <source>A message to the e-mail address below will get you payment details and updates on new programs.</source>
        <translation>Un mensaje a la dirección de abajo le traerá los datos de pago y noticias de nuevos programas.</translation>
    </message>
    <message>
        <source>Pennolo crew</source>
        <translation>La tripulación de Pennolo</translation>
    </message>
</context>
<context>
    <name>info::InfoWindow</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>logsync::Synchronizer</name>
    <message>
        <source>This computer&apos;s settings came from another computer, so it now keeps its answers under a device id of its own.</source>
        <translation>La configuración de este ordenador procede de otro ordenador, así que ahora guarda sus respuestas con un identificador de dispositivo propio.</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2). Answers are kept on this computer and written there once it can be.</source>
        <translation>No se puede escribir %1 (%2). Las respuestas se guardan en este ordenador y se escribirán allí en cuanto sea posible.</translation>
    </message>
    <message>
        <source>The progress file could not note which answers are in the shared folder.</source>
        <translation>El archivo de progreso no ha podido anotar qué respuestas están en la carpeta compartida.</translation>
    </message>
    <message>
        <source>The folder %1 is not there. Answers are kept on this computer and merged once it is back.</source>
        <translation>La carpeta %1 no está disponible. Las respuestas se guardan en este ordenador y se fusionarán cuando vuelva a estarlo.</translation>
    </message>
    <message>
        <source>%1 cannot be read; it is tried again at the next merge.</source>
        <translation>No se puede leer %1; se volverá a intentar en la próxima fusión.</translation>
    </message>
    <message>
        <source>%1 is a copy that a synchronisation tool made after a conflict; its answers were read with the others.</source>
        <translation>%1 es una copia que una herramienta de sincronización hizo tras un conflicto; sus respuestas se han leído con las demás.</translation>
    </message>
    <message>
        <source>Lines of %1 that could not be read were left out: %2.</source>
        <translation>Se han omitido líneas de %1 que no se podían leer: %2.</translation>
    </message>
    <message>
        <source>Entries of %1 written by a newer version of Pennolo were left out: %2. Update Pennolo on this computer to take them in.</source>
        <translation>Se han omitido entradas de %1 escritas por una versión más reciente de Pennolo: %2. Actualice Pennolo en este ordenador para recogerlas.</translation>
    </message>
    <message>
        <source>Another computer wrote under this computer&apos;s device id (its settings were probably copied from here), so this computer now keeps its answers under a new id.</source>
        <translation>Otro ordenador ha escrito con el identificador de dispositivo de este ordenador (su configuración se copió probablemente de aquí), así que este ordenador guarda ahora sus respuestas con un identificador nuevo.</translation>
    </message>
    <message>
        <source>Answers dated later than this computer&apos;s clock count as given now: %1.</source>
        <translation>Respuestas con fecha posterior al reloj de este ordenador, contadas como dadas ahora: %1.</translation>
    </message>
    <message>
        <source>The progress file could not take in the answers from the shared folder; they are tried again at the next merge.</source>
        <translation>El archivo de progreso no ha podido recoger las respuestas de la carpeta compartida; se volverá a intentar en la próxima fusión.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made. Answers are kept on this computer and written there once it can be.</source>
        <translation>No se puede crear la carpeta %1. Las respuestas se guardan en este ordenador y se escribirán allí en cuanto sea posible.</translation>
    </message>
</context>
<context>
    <name>printing</name>
    <message>
        <source>Cannot write %1: %2 cards a page is not offered (8 or 10 are)</source>
        <translation>No se puede escribir %1: no se ofrecen %2 tarjetas por página (sí 8 o 10)</translation>
    </message>
    <message>
        <source>Pennolo flashcards</source>
        <translation>Tarjetas de Pennolo</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>no se dio ningún nombre de archivo</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>no se pudieron dibujar las páginas</translation>
    </message>
    <message>
        <source>Signal flags of the International Code of Signals</source>
        <translation>Banderas del Código Internacional de Señales</translation>
    </message>
    <message>
        <source>Emergency signals</source>
        <translation>Señales de emergencia</translation>
    </message>
    <message>
        <source>Pennolo reference sheet</source>
        <translation>Hoja de referencia de Pennolo</translation>
    </message>
    <message>
        <source>Hoist of %1</source>
        <translation>Izado de %1</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>In the International Code: %1</source>
        <translation>En el Código Internacional: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: there are no cards to print</source>
        <translation>No se puede escribir %1: no hay tarjetas que imprimir</translation>
    </message>
    <message>
        <source>As seen with protanopia (simulated)</source>
        <translation>Tal como se ve con protanopía (simulación)</translation>
    </message>
    <message>
        <source>As seen with deuteranopia (simulated)</source>
        <translation>Tal como se ve con deuteranopía (simulación)</translation>
    </message>
    <message>
        <source>As seen with tritanopia (simulated)</source>
        <translation>Tal como se ve con tritanopía (simulación)</translation>
    </message>
</context>
<context>
    <name>progress::Store</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a progress file, and could not be moved aside; progress will not be saved.</source>
        <translation>%1 es una carpeta, no un archivo de progreso, y no se pudo apartar; el progreso no se guardará.</translation>
    </message>
    <message>
        <source>%1 was a folder, not a progress file; it was moved to %2 and progress starts afresh.</source>
        <translation>%1 era una carpeta, no un archivo de progreso; se movió a %2 y el progreso empieza de nuevo.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Pennolo and is left as it is; progress will not be saved until Pennolo is updated.</source>
        <translation>%1 fue escrito por una versión más reciente de Pennolo y se deja como está; el progreso no se guardará hasta que se actualice Pennolo.</translation>
    </message>
    <message>
        <source>%1 is damaged (%2) and could not be moved aside; progress will not be saved.</source>
        <translation>%1 está dañado (%2) y no se pudo apartar; el progreso no se guardará.</translation>
    </message>
    <message>
        <source>%1 is not a Pennolo progress file; it was moved to %2 and progress starts afresh.</source>
        <translation>%1 no es un archivo de progreso de Pennolo; se movió a %2 y el progreso empieza de nuevo.</translation>
    </message>
    <message>
        <source>%1 was damaged (%2); it was moved to %3 and progress starts afresh.</source>
        <translation>%1 estaba dañado (%2); se movió a %3 y el progreso empieza de nuevo.</translation>
    </message>
    <message>
        <source>%1 could not be moved aside; progress will not be saved.</source>
        <translation>No se pudo apartar %1; el progreso no se guardará.</translation>
    </message>
    <message>
        <source>something other than a file is in its place</source>
        <translation>en su lugar hay algo que no es un archivo</translation>
    </message>
    <message>
        <source>%1 is damaged (%2) and is left as it is; nothing was exported.</source>
        <translation>%1 está dañado (%2) y se deja como está; no se ha exportado nada.</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2); nothing was exported.</source>
        <translation>No se puede leer %1 (%2); no se ha exportado nada.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Pennolo and is left as it is; nothing was exported.</source>
        <translation>%1 lo escribió una versión más reciente de Pennolo y se deja como está; no se ha exportado nada.</translation>
    </message>
    <message>
        <source>%1 is not a Pennolo progress file and is left as it is; nothing was exported.</source>
        <translation>%1 no es un archivo de progreso de Pennolo y se deja como está; no se ha exportado nada.</translation>
    </message>
    <message>
        <source>There is no progress file at %1 yet; nothing was exported.</source>
        <translation>Todavía no hay ningún archivo de progreso en %1; no se ha exportado nada.</translation>
    </message>
    <message>
        <source>%1 is not a progress file; nothing was exported.</source>
        <translation>%1 no es un archivo de progreso; no se ha exportado nada.</translation>
    </message>
    <message>
        <source>The schedule kept for %1 (%2) was damaged; that card starts afresh, and its earlier answers are kept.</source>
        <translation>El calendario guardado para %1 (%2) estaba dañado; esa tarjeta empieza de nuevo, y sus respuestas anteriores se conservan.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, so progress will not be saved. Free some space on it, then start Pennolo again.</source>
        <translation>El disco que contiene %1 está lleno, así que el progreso no se guardará. Libere espacio en él y vuelva a iniciar Pennolo.</translation>
    </message>
    <message>
        <source>%1 may only be read, so progress will not be saved. Allow writing to the file and to its folder, then start Pennolo again.</source>
        <translation>%1 solo se puede leer, así que el progreso no se guardará. Permita escribir en el archivo y en su carpeta y vuelva a iniciar Pennolo.</translation>
    </message>
    <message>
        <source>Another copy of Pennolo is holding %1, so progress will not be saved here. Close the other copy, then start Pennolo again.</source>
        <translation>Otra copia de Pennolo está usando %1, así que el progreso no se guardará aquí. Cierre la otra copia y vuelva a iniciar Pennolo.</translation>
    </message>
    <message>
        <source>%1 cannot be opened, so progress will not be saved. Check that you may read and write in its folder, then start Pennolo again.</source>
        <translation>No se puede abrir %1, así que el progreso no se guardará. Compruebe que puede leer y escribir en su carpeta y vuelva a iniciar Pennolo.</translation>
    </message>
    <message>
        <source>The disk failed while reading or writing %1, so progress will not be saved. Check the disk, then start Pennolo again.</source>
        <translation>El disco falló al leer o escribir %1, así que el progreso no se guardará. Revise el disco y vuelva a iniciar Pennolo.</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2), so progress will not be saved.</source>
        <translation>No se puede escribir %1 (%2), así que el progreso no se guardará.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full. Free some space on it; answers are saved again once there is room.</source>
        <translation>El disco que contiene %1 está lleno. Libere espacio en él; las respuestas se volverán a guardar en cuanto haya sitio.</translation>
    </message>
    <message>
        <source>%1 may no longer be written. Allow writing to the file and to its folder, then start Pennolo again.</source>
        <translation>Ya no se puede escribir en %1. Permita escribir en el archivo y en su carpeta y vuelva a iniciar Pennolo.</translation>
    </message>
    <message>
        <source>Another copy of Pennolo held %1 for too long. Answer again; if this goes on, close the other copy.</source>
        <translation>Otra copia de Pennolo retuvo %1 demasiado tiempo. Responda de nuevo; si sigue pasando, cierre la otra copia.</translation>
    </message>
    <message>
        <source>The disk failed while writing %1. Check the disk; the next answer is tried again.</source>
        <translation>El disco falló al escribir %1. Revise el disco; con la próxima respuesta se volverá a intentar.</translation>
    </message>
    <message>
        <source>Progress could not be saved (%1).</source>
        <translation>No se pudo guardar el progreso (%1).</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, because %2 is a file, not a folder. Move that file away or use another place, then try again.</source>
        <translation>No se puede crear la carpeta %1, porque %2 es un archivo, no una carpeta. Mueva ese archivo o use otro lugar y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made, because nothing may be written in %2. Allow writing there or use another place, then try again.</source>
        <translation>No se puede crear la carpeta %1, porque en %2 no se puede escribir nada. Permita escribir allí o use otro lugar y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>%1 Progress will not be saved.</source>
        <translation>%1 El progreso no se guardará.</translation>
    </message>
</context>
<context>
    <name>quoting</name>
    <message numerus="yes">
        <source>%1… (%n characters in all)</source>
        <translation>
            <numerusform>%1… (%n carácter en total)</numerusform>
            <numerusform>%1… (%n caracteres en total)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>racing</name>
    <message>
        <source>no sound</source>
        <translation>ningún sonido</translation>
    </message>
    <message>
        <source>one sound</source>
        <translation>un sonido</translation>
    </message>
    <message>
        <source>two sounds</source>
        <translation>dos sonidos</translation>
    </message>
    <message>
        <source>three sounds</source>
        <translation>tres sonidos</translation>
    </message>
    <message>
        <source>repetitive sounds</source>
        <translation>sonidos repetidos</translation>
    </message>
    <message>
        <source>one long sound</source>
        <translation>un sonido largo</translation>
    </message>
    <message>
        <source>Displayed with %1; removed with %2.</source>
        <translation>Al mostrarla: %1; al arriarla: %2.</translation>
    </message>
    <message>
        <source>Black flag</source>
        <translation>Bandera negra</translation>
    </message>
    <message>
        <source>Orange flag</source>
        <translation>Bandera naranja</translation>
    </message>
    <message>
        <source>Blue flag</source>
        <translation>Bandera azul</translation>
    </message>
    <message>
        <source>Class flag</source>
        <translation>Bandera de clase</translation>
    </message>
    <message>
        <source>AP</source>
        <translation>GI</translation>
    </message>
    <message>
        <source>Races not yet started are postponed; the warning signal follows one minute after it comes down, unless racing is then postponed again or abandoned.</source>
        <translation>Las pruebas que aún no han salido quedan aplazadas; la señal de atención se da un minuto después de arriarla, salvo que entonces se aplacen de nuevo o se anulen.</translation>
    </message>
    <message>
        <source>AP over H</source>
        <translation>GI sobre H</translation>
    </message>
    <message>
        <source>Races not yet started are postponed; further signals will be made ashore.</source>
        <translation>Las pruebas que aún no han salido quedan aplazadas; habrá más señales en tierra.</translation>
    </message>
    <message>
        <source>AP over A</source>
        <translation>GI sobre A</translation>
    </message>
    <message>
        <source>Races not yet started are postponed; there is no more racing today.</source>
        <translation>Las pruebas que aún no han salido quedan aplazadas; hoy no hay más pruebas.</translation>
    </message>
    <message>
        <source>AP over a numeral pennant</source>
        <translation>GI sobre un gallardete numérico</translation>
    </message>
    <message>
        <source>Races not yet started are postponed by as many hours from the scheduled start as the numeral pennant shows, 1 to 9.</source>
        <translation>Las pruebas que aún no han salido se aplazan tantas horas desde la hora prevista como indica el gallardete numérico, de 1 a 9.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Races in progress are abandoned; return to the starting area, where the warning signal follows one minute after it comes down, unless racing is then abandoned again or postponed.</source>
        <translation>Las pruebas en curso quedan anuladas; vuelvan a la zona de salida, donde la señal de atención se da un minuto después de arriarla, salvo que entonces se anulen de nuevo o se aplacen.</translation>
    </message>
    <message>
        <source>N over H</source>
        <translation>N sobre H</translation>
    </message>
    <message>
        <source>Races in progress are abandoned; further signals will be made ashore.</source>
        <translation>Las pruebas en curso quedan anuladas; habrá más señales en tierra.</translation>
    </message>
    <message>
        <source>N over A</source>
        <translation>N sobre A</translation>
    </message>
    <message>
        <source>Races in progress are abandoned; there is no more racing today.</source>
        <translation>Las pruebas en curso quedan anuladas; hoy no hay más pruebas.</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Preparatory signal: four minutes to the start, with no starting penalty in force.</source>
        <translation>Señal de preparación: cuatro minutos para la salida, sin penalización de salida en vigor.</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Preparatory signal: a boat on the course side of the line in the last minute must sail round an end of the line to start.</source>
        <translation>Señal de preparación: un barco en el lado del recorrido de la línea durante el último minuto debe rodear un extremo de la línea para salir.</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Preparatory signal: a boat inside the triangle of the line and the first mark in the last minute gets a 20% scoring penalty.</source>
        <translation>Señal de preparación: un barco dentro del triángulo de la línea y la primera baliza en el último minuto recibe una penalización del 20 % en su puntuación.</translation>
    </message>
    <message>
        <source>Z and I</source>
        <translation>Z e I</translation>
    </message>
    <message>
        <source>Preparatory signal: both the round-an-end rule and the 20% scoring penalty are in force.</source>
        <translation>Señal de preparación: están en vigor tanto la regla de rodear un extremo como la penalización del 20 %.</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Preparatory signal: a boat inside the triangle of the line and the first mark in the last minute is disqualified without a hearing, unless the race is started again.</source>
        <translation>Señal de preparación: un barco dentro del triángulo de la línea y la primera baliza en el último minuto queda descalificado sin audiencia, salvo que la prueba vuelva a salir.</translation>
    </message>
    <message>
        <source>Preparatory signal: a boat inside the triangle of the line and the first mark in the last minute is disqualified without a hearing, even if the race is started again, and her sail number is posted.</source>
        <translation>Señal de preparación: un barco dentro del triángulo de la línea y la primera baliza en el último minuto queda descalificado sin audiencia, aunque la prueba vuelva a salir, y se expone su número de vela.</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Individual recall: one or more boats were over the line at the start and must go back to start properly.</source>
        <translation>Llamada individual: uno o más barcos estaban fuera de la línea en la salida y deben volver para salir correctamente.</translation>
    </message>
    <message>
        <source>First substitute</source>
        <translation>Primer repetidor</translation>
    </message>
    <message>
        <source>General recall: the whole start is called back; the new warning signal follows one minute after it comes down.</source>
        <translation>Llamada general: se anula toda la salida; la nueva señal de atención se da un minuto después de arriarla.</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>The course has been shortened: finish between the nearby mark and the staff flying S.</source>
        <translation>El recorrido se ha acortado: terminen entre la baliza cercana y el asta que muestra la S.</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>The next mark has been moved: a bearing, a green triangle or red rectangle, or a plus or minus shows where.</source>
        <translation>La siguiente baliza se ha cambiado de sitio: un rumbo, un triángulo verde o un rectángulo rojo, o un más o un menos indica dónde.</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Ashore: a notice to competitors has been posted. Afloat: come within hail or follow this boat.</source>
        <translation>En tierra: se ha publicado un aviso a los participantes. En el agua: acérquense a distancia de voz o sigan a este barco.</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>The object flying it stands in for a missing mark; round it as that mark.</source>
        <translation>El objeto que la muestra sustituye a una baliza que falta; rodéelo como esa baliza.</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Wear a personal flotation device while racing.</source>
        <translation>Lleven un dispositivo personal de flotación durante la regata.</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Listen on the race committee&apos;s radio channel for safety instructions.</source>
        <translation>Escuchen el canal de radio del comité de regatas para recibir instrucciones de seguridad.</translation>
    </message>
    <message>
        <source>The staff flying it is one end of the starting line.</source>
        <translation>El asta que la muestra es un extremo de la línea de salida.</translation>
    </message>
    <message>
        <source>The staff flying it is one end of the finishing line.</source>
        <translation>El asta que la muestra es un extremo de la línea de llegada.</translation>
    </message>
    <message>
        <source>Warning signal: five minutes to the start of that class; it comes down at the start.</source>
        <translation>Señal de atención: cinco minutos para la salida de esa clase; se arría en la salida.</translation>
    </message>
    <message>
        <source>Postponement</source>
        <translation>Aplazamiento</translation>
    </message>
    <message>
        <source>Abandonment</source>
        <translation>Anulación</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>Llamada</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Recorrido</translation>
    </message>
    <message>
        <source>Other signals</source>
        <translation>Otras señales</translation>
    </message>
</context>
<context>
    <name>start</name>
    <message>
        <source>What happens now?</source>
        <translation>¿Qué ocurre ahora?</translation>
    </message>
    <message>
        <source>How long to the start?</source>
        <translation>¿Cuánto falta para la salida?</translation>
    </message>
    <message>
        <source>What does this mean for you, over the line at the start?</source>
        <translation>¿Qué significa esto para usted, fuera de la línea en la salida?</translation>
    </message>
    <message>
        <source>The class flag goes up with one sound: the warning signal.</source>
        <translation>Se iza la bandera de clase con un sonido: la señal de atención.</translation>
    </message>
    <message>
        <source>The preparatory flag goes up with one sound.</source>
        <translation>Se iza la bandera de preparación con un sonido.</translation>
    </message>
    <message>
        <source>The preparatory flag comes down with one long sound.</source>
        <translation>Se arría la bandera de preparación con un sonido largo.</translation>
    </message>
    <message>
        <source>The class flag comes down with one sound: the start.</source>
        <translation>Se arría la bandera de clase con un sonido: la salida.</translation>
    </message>
    <message>
        <source>X goes up with one sound: an individual recall.</source>
        <translation>Se iza la X con un sonido: una llamada individual.</translation>
    </message>
    <message>
        <source>X comes down without a sound.</source>
        <translation>Se arría la X sin sonido.</translation>
    </message>
    <message>
        <source>The first substitute goes up with two sounds: a general recall.</source>
        <translation>Se iza el primer repetidor con dos sonidos: una llamada general.</translation>
    </message>
    <message>
        <source>The first substitute comes down with one sound.</source>
        <translation>Se arría el primer repetidor con un sonido.</translation>
    </message>
    <message>
        <source>AP goes up with two sounds: the start is postponed.</source>
        <translation>Se iza el GI con dos sonidos: la salida se aplaza.</translation>
    </message>
    <message>
        <source>AP comes down with one sound.</source>
        <translation>Se arría el GI con un sonido.</translation>
    </message>
    <message>
        <source>Six minutes</source>
        <translation>Seis minutos</translation>
    </message>
    <message>
        <source>Five minutes</source>
        <translation>Cinco minutos</translation>
    </message>
    <message>
        <source>Four minutes</source>
        <translation>Cuatro minutos</translation>
    </message>
    <message>
        <source>One minute</source>
        <translation>Un minuto</translation>
    </message>
    <message>
        <source>The start is now</source>
        <translation>La salida es ahora</translation>
    </message>
    <message>
        <source>No start is due until the committee begins again</source>
        <translation>No hay salida prevista hasta que el comité empiece de nuevo</translation>
    </message>
    <message>
        <source>Go back to the pre-start side and start again; the others race on.</source>
        <translation>Vuelva al lado de presalida y salga de nuevo; los demás siguen en regata.</translation>
    </message>
    <message>
        <source>Sail round an end of the line to the pre-start side, then start.</source>
        <translation>Rodee un extremo de la línea hasta el lado de presalida y luego salga.</translation>
    </message>
    <message>
        <source>Nothing against you: every boat comes back for a new start.</source>
        <translation>Nada contra usted: todos los barcos vuelven para una nueva salida.</translation>
    </message>
    <message>
        <source>You are disqualified without a hearing.</source>
        <translation>Queda descalificado sin audiencia.</translation>
    </message>
    <message>
        <source>Nothing: race on.</source>
        <translation>Nada: siga en regata.</translation>
    </message>
</context>
<context>
    <name>tint</name>
    <message>
        <source>under 50%</source>
        <translation>menos del 50 %</translation>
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
        <translation>95 % o más</translation>
    </message>
</context>
<context>
    <name>twoflag</name>
    <message>
        <source>Emergency Codes </source>
        <translation>Códigos de emergencia </translation>
    </message>
    <message>
        <source>AC: I am abandoning my vessel.</source>
        <translation>AC: Estoy abandonando mi buque.</translation>
    </message>
    <message>
        <source>AE: I must abandon my vessel.</source>
        <translation>AE: Tengo que abandonar mi buque.</translation>
    </message>
    <message>
        <source>AF: I do not intend to abandon my vessel.</source>
        <translation>AF: No tengo intención de abandonar mi buque.</translation>
    </message>
    <message>
        <source>AN: I need a doctor.</source>
        <translation>AN: Necesito un médico.</translation>
    </message>
    <message>
        <source>CB: I require immediate assistance.</source>
        <translation>CB: Necesito asistencia inmediata.</translation>
    </message>
    <message>
        <source>CB4: I require immediate assistance; I am aground</source>
        <translation>CB4: Necesito asistencia inmediata; estoy varado</translation>
    </message>
    <message>
        <source>CB5: I require immediate assitance; I am drifting.</source>
        <translation>CB5: Necesito asistencia inmediata; voy a la deriva.</translation>
    </message>
    <message>
        <source>CB6: I require immediate assistance; I am on fire.</source>
        <translation>CB6: Necesito asistencia inmediata; tengo fuego a bordo.</translation>
    </message>
    <message>
        <source>CB7: I require immediate assitance; I have sprung a leak.</source>
        <translation>CB7: Necesito asistencia inmediata; tengo una vía de agua.</translation>
    </message>
    <message>
        <source>CS: Do you require assitance?</source>
        <translation>CS: ¿Necesita usted asistencia?</translation>
    </message>
    <message>
        <source>CK: Assistance is no longer required.</source>
        <translation>CK: Ya no se necesita asistencia.</translation>
    </message>
    <message>
        <source>CV: I am unable to give assitance.</source>
        <translation>CV: No puedo prestar asistencia.</translation>
    </message>
    <message>
        <source>DX: I am sinking.</source>
        <translation>DX: Me estoy hundiendo.</translation>
    </message>
    <message>
        <source>ED: Your distress signals are understood.</source>
        <translation>ED: Se han comprendido sus señales de socorro.</translation>
    </message>
    <message>
        <source>EF: SOS/MAYDAY has been cancelled.</source>
        <translation>EF: El SOS/MAYDAY ha sido anulado.</translation>
    </message>
    <message>
        <source>Will you give me my position?</source>
        <translation>¿Quiere darme mi situación?</translation>
    </message>
    <message>
        <source>IL: I can only proceed at slow speed.</source>
        <translation>IL: Solo puedo navegar a poca velocidad.</translation>
    </message>
    <message>
        <source>IM: I request to be escorted until further notice.</source>
        <translation>IM: Solicito escolta hasta nuevo aviso.</translation>
    </message>
    <message>
        <source>IT: I am on fire.</source>
        <translation>IT: Tengo fuego a bordo.</translation>
    </message>
    <message>
        <source>IW: Fire is under control.</source>
        <translation>IW: El incendio está dominado.</translation>
    </message>
    <message>
        <source>IX: Fire is gaining.</source>
        <translation>IX: El incendio se extiende.</translation>
    </message>
    <message>
        <source>IZ: Fire has been extinguished.</source>
        <translation>IZ: El incendio ha sido extinguido.</translation>
    </message>
    <message>
        <source>JG: I am aground/in danger.</source>
        <translation>JG: Estoy varado/en peligro.</translation>
    </message>
    <message>
        <source>JH: I am aground. I am not in danger.</source>
        <translation>JH: Estoy varado. No estoy en peligro.</translation>
    </message>
    <message>
        <source>JI: Are you aground?</source>
        <translation>JI: ¿Está usted varado?</translation>
    </message>
    <message>
        <source>JL: You are running risk of going aground.</source>
        <translation>JL: Corre usted el riesgo de varar.</translation>
    </message>
    <message>
        <source>JO: I am afloat.</source>
        <translation>JO: Estoy a flote.</translation>
    </message>
    <message>
        <source>JW: I have sprung a leak.</source>
        <translation>JW: Tengo una vía de agua.</translation>
    </message>
    <message>
        <source>JX: Leak is gaining rapidly.</source>
        <translation>JX: La vía de agua aumenta rápidamente.</translation>
    </message>
    <message>
        <source>KM: I can take you in tow.</source>
        <translation>KM: Puedo darle remolque.</translation>
    </message>
    <message>
        <source>KN: I cannot take you in tow.</source>
        <translation>KN: No puedo darle remolque.</translation>
    </message>
    <message>
        <source>LO: I am not in my correct position. (Used by light vessel.)</source>
        <translation>LO: No estoy en mi posición correcta. (La usa un buque faro.)</translation>
    </message>
    <message>
        <source>MG: You should steer course... [Course follows.]</source>
        <translation>MG: Debe gobernar al rumbo... [Sigue el rumbo.]</translation>
    </message>
    <message>
        <source>NC: I am in distress and require immediate assistance.</source>
        <translation>NC: Estoy en peligro y necesito asistencia inmediata.</translation>
    </message>
    <message>
        <source>NG: You are in a dangerous position.</source>
        <translation>NG: Está usted en una posición peligrosa.</translation>
    </message>
    <message>
        <source>NH: You are clear of all dangers.</source>
        <translation>NH: Está usted libre de todo peligro.</translation>
    </message>
    <message>
        <source>PD: Your navigation light(s) is (are) not visible.</source>
        <translation>PD: Su luz (sus luces) de navegación no es (son) visible(s).</translation>
    </message>
    <message>
        <source>PH: You should steer as indicated.</source>
        <translation>PH: Debe gobernar según se indica.</translation>
    </message>
    <message>
        <source>PI: You should maintain your present course.</source>
        <translation>PI: Debe mantener su rumbo actual.</translation>
    </message>
    <message>
        <source>PP: Keep well clear of me.</source>
        <translation>PP: Manténgase bien alejado de mí.</translation>
    </message>
    <message>
        <source>QO: You should not come alongside.</source>
        <translation>QO: No debe atracar a mi costado.</translation>
    </message>
    <message>
        <source>QP: I will come alongside.</source>
        <translation>QP: Voy a atracar a su costado.</translation>
    </message>
    <message>
        <source>QR: I cannot come alongside.</source>
        <translation>QR: No puedo atracar a su costado.</translation>
    </message>
    <message>
        <source>QT: You should not anchor. You are going to foul my anchor.</source>
        <translation>QT: No debe fondear. Va a enredar mi ancla.</translation>
    </message>
    <message>
        <source>RA: My anchor is foul.</source>
        <translation>RA: Mi ancla está enredada.</translation>
    </message>
    <message>
        <source>RB: I am dragging my anchor.</source>
        <translation>RB: Estoy garreando.</translation>
    </message>
    <message>
        <source>RN: My engines are out of action.</source>
        <translation>RN: Mis máquinas están averiadas.</translation>
    </message>
    <message>
        <source>RY: You should proceed at slow speed when passing me (or vessel making signal).</source>
        <translation>RY: Debe pasar a poca velocidad junto a mí (o junto al buque que hace la señal).</translation>
    </message>
    <message>
        <source>SC: I am under way.</source>
        <translation>SC: Estoy navegando.</translation>
    </message>
    <message>
        <source>SD: I am not ready to get under way.</source>
        <translation>SD: No estoy listo para hacerme a la mar.</translation>
    </message>
    <message>
        <source>SQ: You should stop or heave to.</source>
        <translation>SQ: Debe parar o ponerse al pairo.</translation>
    </message>
    <message>
        <source>UM: The harbour or port is closed to traffic.</source>
        <translation>UM: El puerto está cerrado al tráfico.</translation>
    </message>
    <message>
        <source>UN: You may enter harbour immediately.</source>
        <translation>UN: Puede entrar en puerto inmediatamente.</translation>
    </message>
    <message>
        <source>UO: You must not enter harbour.</source>
        <translation>UO: No debe entrar en puerto.</translation>
    </message>
    <message>
        <source>UW: I wish you a pleasant voyage.</source>
        <translation>UW: Le deseo un buen viaje.</translation>
    </message>
    <message>
        <source>VJ: Gale is expected from direction indicated.</source>
        <translation>VJ: Se espera un temporal de la dirección indicada.</translation>
    </message>
    <message>
        <source>VK: Storm is expected from the direction indicated.</source>
        <translation>VK: Se espera una tormenta de la dirección indicada.</translation>
    </message>
    <message>
        <source>YT: I cannot read your...</source>
        <translation>YT: No puedo leer su...</translation>
    </message>
    <message>
        <source>YU: I am going to communicate with your station by International Code.</source>
        <translation>YU: Voy a comunicar con su estación por medio del Código Internacional.</translation>
    </message>
    <message>
        <source>YV: The groups which follow are from the International Code of Signals.</source>
        <translation>YV: Los grupos que siguen son del Código Internacional de Señales.</translation>
    </message>
    <message>
        <source>ZD2: Please report me to Lloyd&apos;s of London.</source>
        <translation>ZD2: Por favor, notifiquen mi posición al Lloyd&apos;s de Londres.</translation>
    </message>
    <message>
        <source>ZK: I cannot distinguish your signal.  Please repeat it by...</source>
        <translation>ZK: No puedo distinguir su señal. Repítala, por favor, por...</translation>
    </message>
    <message>
        <source>ZL: Your signal has been received but not understood.</source>
        <translation>ZL: Su señal se ha recibido pero no se ha comprendido.</translation>
    </message>
    <message>
        <source>ZM: You should send (or speak) more slowly.</source>
        <translation>ZM: Debe transmitir (o hablar) más despacio.</translation>
    </message>
    <message>
        <source>I&apos;m in danger!</source>
        <translation>¡Estoy en peligro!</translation>
    </message>
</context>
</TS>
