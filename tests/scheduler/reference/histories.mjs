// Random review histories run through ts-fsrs with its default parameters (no fuzz), one line
// per review, for the scheduler test to replay. With "long-term", short-term learning is off.
//
//   node histories.mjs SEED COUNT [short-term|long-term]
//
// Output, one record a line, fields separated by single spaces:
//   seed SEED COUNT MODE
//   history INDEX START_MS                       a new card, due at START_MS
//   step RATING NOW_MS STATE LEARNING_STEPS DUE_MS STABILITY DIFFICULTY REPS LAPSES LAST_REVIEW_MS
//   end STEPS                                    total number of step lines
// Numbers are printed the way JavaScript prints them, which reads back to the same double.

import { createEmptyCard, fsrs, generatorParameters } from "ts-fsrs";

const seed = Number.parseInt(process.argv[2] ?? "1", 10);
const count = Number.parseInt(process.argv[3] ?? "1000", 10);
const mode = process.argv[4] ?? "short-term";
if (
    !Number.isSafeInteger(seed) ||
    !Number.isSafeInteger(count) ||
    count < 0 ||
    !["short-term", "long-term"].includes(mode)
) {
    console.error("usage: node histories.mjs SEED COUNT [short-term|long-term]");
    process.exit(2);
}

// mulberry32: small, fast and the same on every machine.
function generator(state) {
    let a = state >>> 0;
    return () => {
        a = (a + 0x6d2b79f5) >>> 0;
        let t = a;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}
const random = generator(seed);
const between = (low, high) => low + Math.floor(random() * (high - low + 1));

const SECOND = 1000;
const MINUTE = 60 * SECOND;
const HOUR = 60 * MINUTE;
const DAY = 24 * HOUR;
const YEAR = 365 * DAY;

// Time to the next review: anything from seconds to years, often close to the due time, now and
// then just either side of a UTC midnight.
function gap(nowMs, dueMs) {
    const kind = random();
    if (kind < 0.25) {
        const late = dueMs - nowMs + between(-2 * HOUR, 2 * HOUR);
        return Math.max(0, late);
    }
    if (kind < 0.35) return between(0, 59 * SECOND);
    if (kind < 0.5) return between(1 * MINUTE, 90 * MINUTE);
    if (kind < 0.6) return between(1 * HOUR, 30 * HOUR);
    if (kind < 0.8) return between(1 * DAY, 60 * DAY);
    if (kind < 0.9) {
        const midnight = Math.floor(nowMs / DAY + 1) * DAY;
        return Math.max(0, midnight - nowMs + between(-90 * SECOND, 90 * SECOND));
    }
    return between(60 * DAY, 6 * YEAR);
}

const scheduler = fsrs(
    generatorParameters({ enable_fuzz: false, enable_short_term: mode === "short-term" }),
);
const out = [];
let steps = 0;
out.push(`seed ${seed} ${count} ${mode}`);
for (let h = 0; h < count; h++) {
    // Starts anywhere from 1999 to 2030, at any millisecond of the day.
    let now = Date.UTC(1999, 0, 1) + between(0, 31 * 365) * DAY + between(0, DAY - 1);
    let card = createEmptyCard(new Date(now));
    out.push(`history ${h} ${now}`);
    const length = random() < 0.1 ? between(30, 80) : between(1, 25);
    for (let i = 0; i < length; i++) {
        if (i > 0) now += gap(now, card.due.getTime());
        const rating = between(1, 4);
        card = scheduler.next(card, new Date(now), rating).card;
        const last = card.last_review ? card.last_review.getTime() : -1;
        out.push(
            `step ${rating} ${now} ${card.state} ${card.learning_steps} ${card.due.getTime()} ` +
                `${card.stability} ${card.difficulty} ${card.reps} ${card.lapses} ${last}`,
        );
        steps++;
    }
    if (out.length > 10000) {
        process.stdout.write(out.join("\n") + "\n");
        out.length = 0;
    }
}
out.push(`end ${steps}`);
process.stdout.write(out.join("\n") + "\n");
