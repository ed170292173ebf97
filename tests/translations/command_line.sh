#!/usr/bin/env bash
# The command line in the system's language, as LANG sets it (fr_FR, es_ES or de_DE): --help
# names the program and describes the options in that language, an unknown option is refused in it, and the
# flashcards' meanings are printed in it (read back from the PDF with pdftotext); English chosen
# in the settings wins over it.
#
#   command_line.sh PROGRAM WORK_DIR
set -uo pipefail
program=$1 work=$2
fail() {
    echo "FAIL ($LANG): $*" >&2
    exit 1
}
# Written out here, not read from the translations: one option's description, the refusal's
# hint (French sets a no-break space inside its guillemets), and Oscar's meaning.
case "${LANG%%_*}" in
fr) help="Démarrer avec la seule fenêtre d'entraînement." hint=$'Essayez «\u00a0pennolo --help\u00a0»'
    meaning="Un homme à la mer." ;;
es) help="Empezar solo con la ventana de práctica." hint="Pruebe «pennolo --help»"
    meaning="Hombre al agua." ;;
de) help="Nur mit dem Trainingsfenster starten." hint="„pennolo --help“ gibt weitere Auskunft."
    meaning="Mensch über Bord." ;;
*) fail "no expectations for this language" ;;
esac
rm -rf "$work" && mkdir -p "$work" || fail "cannot make $work"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

out=$("$program" --help) || fail "--help failed"
# The help text is wrapped to the terminal: read as one line.
grep -qF -- "$help" <<<"$(tr -s ' \n' ' ' <<<"$out")" || fail "--help is not translated: $out"
grep -qF -- "--print-cards" <<<"$out" || fail "--help lost the option names: $out"
grep -qE -- "^[^ ]+ ?: pennolo " <<<"$out" || fail "--help does not name the program: $out"

err=$("$program" --no-such-option 2>&1 >/dev/null) && fail "an unknown option was accepted"
grep -qF -- "$hint" <<<"$err" || fail "the refusal is not translated: $err"

"$program" --print-cards "$work/cards.pdf" --cards flags || fail "--print-cards failed"
text=$(pdftotext "$work/cards.pdf" -) || fail "pdftotext failed"
# A meaning may be broken over lines on its card.
grep -qF -- "$meaning" <<<"$(tr '\n' ' ' <<<"$text" | tr -s ' ')" ||
    fail "the flashcards do not say '$meaning'"
# The learner's choice in the settings goes before the system's language.
settings="${XDG_CONFIG_HOME:?the test sets an empty settings folder}/pennolo/pennolo.conf"
mkdir -p "$(dirname "$settings")" && printf '[general]\nlanguage=en\n' >"$settings"
out=$("$program" --help)
rm -f "$settings"
grep -qF "Start with the practice window alone." <<<"$out" ||
    fail "general/language=en is not followed: $out"
echo "pennolo speaks ${LANG%%_*} on the command line and in its flashcards, English when chosen"
