/*
 * Builds the player-facing strings of the daily battle, its results and the share card, with
 * inLanguage choosing between wordings given in the order English, Russian, Spanish. Dates come in
 * as ISO text and are cut up by position once daysOf has accepted them. A result line is joined
 * from the outcome, the clock and the fire lives. No state is kept between calls; all() runs the
 * same functions on sample values and labels what they return.
 */
#include "daily/DailyTexts.h"

#include "daily/DailyBattle.h"
#include "flow/Language.h"

namespace dailyText {

using flow::inLanguage;

namespace {
const char* kMonthsEnglish[12] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
// Genitive forms, the ones that follow a day number in Russian, not the names a month has when it
// stands alone.
const char* kMonthsRussian[12] = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                                  "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
const char* kMonthsSpanish[12] = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                                  "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};

// Russian takes one of three forms by the number's end.
const char* russianForm(int n, const char* one, const char* few, const char* many) {
    // The last two digits are tested first because 11 to 14 break the last-digit rule: 21 gives
    // one and 3 gives few, but 12 gives many although it ends in 2. Endings 0 and 5 to 9 fall
    // through to many.
    const int tens = n % 100, last = n % 10;
    if (tens >= 11 && tens <= 14) return many;
    if (last == 1) return one;
    if (last >= 2 && last <= 4) return few;
    return many;
}
}  // namespace

std::string dailyBattle() { return inLanguage("Daily battle", "Битва дня", "Batalla del día"); }

std::string date(const std::string& iso) {
    // This check has to come first: stoi throws on text that is not a number, and month is used
    // below as an array index with no further test.
    if (!daily::daysOf(iso)) return iso;
    const std::string year = iso.substr(0, 4);
    const int month = std::stoi(iso.substr(5, 2)) - 1;
    // The trip through stoi drops the leading zero, so "02" becomes "2".
    const std::string day = std::to_string(std::stoi(iso.substr(8, 2)));
    return inLanguage(day + " " + kMonthsEnglish[month] + " " + year, day + " " + kMonthsRussian[month] + " " + year,
                      day + " de " + kMonthsSpanish[month] + " de " + year);
}

std::string shortDate(const std::string& iso) {
    if (!daily::daysOf(iso)) return iso;
    static const char* kShortEnglish[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::string y = iso.substr(0, 4), m = iso.substr(5, 2), d = iso.substr(8, 2);
    const int month = std::stoi(m) - 1;
    // Only English turns the day into a number; the other two reuse the ISO pieces and so keep
    // their leading zeros.
    return inLanguage(std::to_string(std::stoi(d)) + " " + kShortEnglish[month] + " " + y, d + "." + m + "." + y,
                      d + "/" + m + "/" + y);
}

std::string bestOfTheDay() { return inLanguage("Best of the day", "Лучшее за день", "Lo mejor del día"); }
std::string earlierDays() { return inLanguage("Earlier days", "Прошлые дни", "Días anteriores"); }
std::string noEarlierDays() {
    return inLanguage("No earlier days yet", "Прошлых дней пока нет", "Aún no hay días anteriores");
}
std::string victory() { return inLanguage("Victory", "Победа", "Victoria"); }

std::string waveOf(int reached, int all) {
    return inLanguage("Wave ", "Волна ", "Oleada ") + std::to_string(reached) + " / " + std::to_string(all);
}

std::string clock(int64_t ms) {
    // Part seconds are cut off, not rounded, and minutes are not folded into hours: 250000 ms is
    // 250 s and gives 4:10, 59999 ms gives 0:59, a full hour gives 60:00.
    const int64_t s = ms / 1000;
    const int64_t sec = s % 60;
    return std::to_string(s / 60) + (sec < 10 ? ":0" : ":") + std::to_string(sec);
}

std::string result(const daily::Result& r) {
    // The wave numbers are read only for a battle that was not won.
    const std::string outcome = r.won ? victory() : waveOf(r.waveReached, r.wavesInBattle);
    return outcome + " \u00B7 " + clock(r.timeMs) + " \u00B7 \u2665 " + std::to_string(r.fireLives);
}

// English and Spanish change form at exactly 1, Russian by the number's ending, so 21 is "21
// tries" but "21 попытка".
std::string tries(int n) {
    const std::string digits = std::to_string(n);
    return inLanguage(digits + (n == 1 ? " try" : " tries"),
                      digits + " " + russianForm(n, "попытка", "попытки", "попыток"),
                      digits + (n == 1 ? " intento" : " intentos"));
}

std::string shareCard() { return inLanguage("Share card", "Открытка", "Tarjeta"); }
std::string cardSaved(const std::string& path) {
    return inLanguage("Card saved: ", "Открытка сохранена: ", "Tarjeta guardada: ") + path;
}
std::string cardDownloaded(const std::string& name) {
    return inLanguage("Card downloaded: ", "Открытка скачана: ", "Tarjeta descargada: ") + name;
}
std::string cardNotSaved() {
    return inLanguage("The card could not be saved", "Не удалось сохранить открытку", "No se pudo guardar la tarjeta");
}
std::string replayCode() { return inLanguage("Replay code", "Код записи", "Código de la repetición"); }

std::vector<std::pair<std::string, std::string>> all() {
    // One lost and one won sample take both branches of result(), and the counts 3 and 21 below
    // give two different Russian forms. The list is kept by hand, so a new text appears in it only
    // when added here.
    daily::Result lost{false, 12, 16, 250000, 0};
    daily::Result won{true, 16, 16, 401000, 8};
    return {{"dailyBattle", dailyBattle()},
            {"date", date("2027-09-21")},
            {"shortDate", shortDate("2027-09-21")},
            {"bestOfTheDay", bestOfTheDay()},
            {"earlierDays", earlierDays()},
            {"noEarlierDays", noEarlierDays()},
            {"result won", result(won)},
            {"result lost", result(lost)},
            {"tries", tries(3)},
            {"tries one", tries(21)},
            {"shareCard", shareCard()},
            {"cardSaved", cardSaved("/home/player/.local/share/Orvel/Orvel/Cards/daily-2027-01-02-K7QX2MA.png")},
            {"cardNotSaved", cardNotSaved()},
            {"cardDownloaded", cardDownloaded("daily-2027-01-02-K7QX2MA.png")},
            {"replayCode", replayCode()}};
}

}  // namespace dailyText
