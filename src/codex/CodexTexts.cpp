/*
 * Holds the codex's wording in English, Russian and Spanish, and the small formatting tools that
 * go with it. Each getter picks its language when called, so a text fetched again after a change
 * of language comes out in the new one. Some texts carry marks such as {n} or {t}, which the
 * caller replaces through fill(), usually with numbers shaped by decimal(). The getters that take
 * a hero type, level or boss name end in a fallback, so an unknown value yields the last entry's
 * words rather than an error. all() gathers the texts under labels.
 */
#include "codex/CodexTexts.h"

#include <cmath>
#include <cstdio>

#include "battle/Relaxed.h"
#include "flow/Language.h"
#include "heroes/HeroBase.h"

namespace codexText {
using flow::inLanguage;

// The case numbers are hero types, not page numbers, and are not consecutive. The Ranger has no
// case of its own, so any type not listed here is also called Ranger; a new type needs its own
// case in this function and in the ones below.
std::string heroName(int t) {
    switch (t) {
    case 0: return inLanguage("Knight", "Рыцарь", "Caballero");
    case 1: return inLanguage("Fire Wizard", "Маг огня", "Mago de fuego");
    case 2: return inLanguage("Frost Wizard", "Маг льда", "Mago de hielo");
    case 3: return inLanguage("Archer", "Лучник", "Arquero");
    case 4: return inLanguage("Fire Elf", "Огненный эльф", "Elfo de fuego");
    case 5: return inLanguage("Frost Elf", "Ледяной эльф", "Elfo de hielo");
    case 10: return inLanguage("Dwarf", "Гном", "Enano");
    case 15: return inLanguage("Druid", "Друид", "Druida");
    case 22: return inLanguage("Barbarian", "Варвар", "Bárbaro");
    default: return inLanguage("Ranger", "Следопыт", "Explorador");
    }
}

// These texts have no marks and are shown as they stand, so any number in them is fixed wording.
std::string heroAttack(int t) {
    switch (t) {
    case 0:
        return inLanguage("Throws a javelin at a monster in reach.",
                          "Бросает дротик в монстра в пределах досягаемости.",
                          "Lanza una jabalina a un monstruo a su alcance.");
    case 1:
        return inLanguage("Casts a fan of three fire bolts straight across its half.",
                          "Выпускает веер из трёх огненных стрел прямо через свою половину поля.",
                          "Lanza un abanico de tres rayos de fuego recto por su mitad.");
    case 2:
        return inLanguage("Casts a fan of three ice shards straight across its half.",
                          "Выпускает веер из трёх ледяных осколков прямо через свою половину поля.",
                          "Lanza un abanico de tres esquirlas de hielo recto por su mitad.");
    case 3:
        return inLanguage("Shoots a pair of arrows straight ahead.", "Стреляет парой стрел прямо вперёд.",
                          "Dispara un par de flechas hacia delante.");
    case 4:
        return inLanguage("Shoots a fire arrow at a monster in reach.", "Стреляет огненной стрелой в монстра.",
                          "Dispara una flecha de fuego a un monstruo a su alcance.");
    case 5:
        return inLanguage("Shoots an ice arrow at a monster in reach.", "Стреляет ледяной стрелой в монстра.",
                          "Dispara una flecha de hielo a un monstruo a su alcance.");
    // The count of three and the 13 units are written out in each language. Nothing here ties them
    // to the battle's values, so a change there has to be copied into all three texts.
    case 10:
        return inLanguage("Throws a fan of three hammers that fly 13 units.",
                          "Бросает веер из трёх молотов, летящих на 13 шагов.",
                          "Lanza un abanico de tres martillos que vuelan 13 unidades.");
    case 15:
        return inLanguage("Shoots a thorn at a monster in reach.", "Стреляет шипом в монстра.",
                          "Dispara una espina a un monstruo a su alcance.");
    case 22:
        return inLanguage("Throws a spear at a monster in reach.", "Бросает копьё в монстра.",
                          "Lanza una lanza a un monstruo a su alcance.");
    default:
        return inLanguage("Shoots a crossbow bolt at a monster in reach.", "Стреляет из арбалета в монстра.",
                          "Dispara un virote de ballesta a un monstruo a su alcance.");
    }
}

// Returns a template, not finished text: {h} is the harm, {t} the time in seconds and {a} the
// width of the area. Codex::showHero() supplies all three for every type, and each text uses only
// those it needs. A mark must be spelled the same in all three languages, or it stays on screen as
// it is.
std::string heroSuperHit(int t) {
    switch (t) {
    // {t} stands here twice, for the life of the field and for the burning, and both get the same
    // number because fill() replaces every occurrence. The 0.25 s between harms is plain text.
    case 1:
        return inLanguage(
            "Lays a fire field 10 units ahead, {a} across, for {t} s: every monster that walks in burns for {t} s, "
            "{h} harm every 0.25 s.",
            "Разводит огненное поле в 10 шагах впереди, {a} в поперечнике, на {t} с: каждый вошедший монстр горит "
            "{t} с, {h} урона каждые 0,25 с.",
            "Crea un campo de fuego 10 unidades por delante, de {a} de ancho, durante {t} s: cada monstruo que entra "
            "arde {t} s, {h} de daño cada 0,25 s.");
    case 2:
        return inLanguage(
            "Lays a frost field 10 units ahead, {a} across, for {t} s: every monster that walks in "
            "freezes where it stands for {t} s.",
            "Создаёт ледяное поле в 10 шагах впереди, {a} в поперечнике, на {t} с: каждый вошедший "
            "монстр замерзает на {t} с.",
            "Crea un campo de hielo 10 unidades por delante, de {a} de ancho, durante {t} s: cada "
            "monstruo que entra se congela {t} s.");
    // The harm is per shot, so a monster hit by two of the nine would take twice {h}.
    case 3:
        return inLanguage("Fires a fan of nine shots across its half, {h} harm each, when a monster is in reach.",
                          "Выпускает веер из девяти стрел через свою половину, по {h} урона, когда монстр рядом.",
                          "Dispara un abanico de nueve flechas por su mitad, {h} de daño cada una, si hay un "
                          "monstruo a su alcance.");
    case 4:
        return inLanguage(
            "Throws three fire balls at monsters in reach: each sets its monster burning for {t} s, "
            "{h} harm every 0.25 s.",
            "Бросает три огненных шара в монстров: каждый поджигает монстра на {t} с, {h} урона каждые "
            "0,25 с.",
            "Lanza tres bolas de fuego a monstruos a su alcance: cada una lo hace arder {t} s, {h} de "
            "daño cada 0,25 s.");
    // Freezing is described by its time alone, so the {h} that the caller passes goes unused.
    case 5:
        return inLanguage("Throws three frost balls at monsters in reach: each freezes its monster for {t} s.",
                          "Бросает три ледяных шара в монстров: каждый замораживает монстра на {t} с.",
                          "Lanza tres bolas de hielo a monstruos a su alcance: cada una lo congela {t} s.");
    // The only super hit text without marks: it gives the rule itself instead of a number for one
    // level. By that rule a hero at merge level 3 with 2 power-ups repairs 2 + 3 + 2 = 7 hit
    // points.
    case 10:
        return inLanguage(
            "Repairs the castle tiles of its half: 2 hit points, one more per merge level and per "
            "power-up.",
            "Чинит башни своей половины: 2 очка прочности и ещё по одному за каждый уровень слияния и "
            "усиление.",
            "Repara las torres de su mitad: 2 puntos de vida, uno más por nivel de fusión y por mejora.");
    // For this type the caller fills {a} from the pit's size instead of the field's.
    case 15:
        return inLanguage(
            "Lays a spike pit 10 units ahead, {a} across, for {t} s: monsters that walk in move at "
            "half speed for {t} s.",
            "Устраивает яму с шипами в 10 шагах впереди, {a} в поперечнике, на {t} с: вошедшие монстры "
            "идут вдвое медленнее {t} с.",
            "Crea un foso de pinchos 10 unidades por delante, de {a} de ancho, durante {t} s: los "
            "monstruos que entran van a media velocidad {t} s.");
    // Serves each type without a case above, among them 0 and 22 as well as the Ranger. A new hero
    // type would get this description until it has a case.
    default:
        return inLanguage(
            "Throws three spikes that arc onto random points of its half, across the castle's width "
            "and up to 22 units out; each harms the first monster it touches, {h} harm, or lies there "
            "0.7 s.",
            "Бросает три шипа по дуге в случайные места своей половины, по ширине замка и до 22 шагов; "
            "каждый ранит первого задетого монстра на {h} или лежит 0,7 с.",
            "Lanza tres pinchos en arco a puntos al azar de su mitad, a lo ancho del castillo y hasta "
            "22 unidades; cada uno hiere al primer monstruo que toca, {h} de daño, o queda 0,7 s.");
    }
}

// A phrase without marks that starts in lower case, so it can stand inside a longer sentence. Its
// cases match those of heroSuperHit(), and the two should be kept in step so that a type is
// described the same way in both.
std::string heroSuperHitShort(int t) {
    switch (t) {
    case 1: return inLanguage("lays a fire field", "разводит огненное поле", "crea un campo de fuego");
    case 2: return inLanguage("lays a frost field", "создаёт ледяное поле", "crea un campo de hielo");
    case 3:
        return inLanguage("fires a fan of nine shots", "выпускает веер из девяти стрел",
                          "dispara nueve flechas en abanico");
    case 4: return inLanguage("throws three fire balls", "бросает три огненных шара", "lanza tres bolas de fuego");
    case 5: return inLanguage("throws three frost balls", "бросает три ледяных шара", "lanza tres bolas de hielo");
    case 10: return inLanguage("repairs the castle", "чинит замок", "repara el castillo");
    case 15: return inLanguage("lays a spike pit", "устраивает яму с шипами", "crea un foso de pinchos");
    default: return inLanguage("throws three arcing spikes", "бросает три шипа по дуге", "lanza tres pinchos en arco");
    }
}

// Villages 0 and 1 are tested by number and any other gets the trolls. Within a village, levels 0
// to 2 have cases and level 3 falls to the default, as would any level outside that range.
std::string monsterName(int sub, int level) {
    if (sub == 0) {
        switch (level) {
        case 0: return inLanguage("Goblin Scout", "Гоблин-разведчик", "Explorador goblin");
        case 1: return inLanguage("Goblin Raider", "Гоблин-налётчик", "Saqueador goblin");
        case 2: return inLanguage("Goblin Warrior", "Гоблин-воин", "Guerrero goblin");
        default: return inLanguage("Goblin Captain", "Гоблин-капитан", "Capitán goblin");
        }
    }
    if (sub == 1) {
        switch (level) {
        case 0: return inLanguage("Skeleton", "Скелет", "Esqueleto");
        case 1: return inLanguage("Skeleton Soldier", "Скелет-солдат", "Soldado esqueleto");
        case 2: return inLanguage("Skeleton Guard", "Скелет-страж", "Guardia esqueleto");
        default: return inLanguage("Skeleton Knight", "Скелет-рыцарь", "Caballero esqueleto");
        }
    }
    switch (level) {
    case 0: return inLanguage("Troll Whelp", "Тролль-детёныш", "Cría de trol");
    case 1: return inLanguage("Frost Troll", "Ледяной тролль", "Trol de hielo");
    case 2: return inLanguage("Troll Warrior", "Тролль-воин", "Trol guerrero");
    default: return inLanguage("Troll Chieftain", "Тролль-вожак", "Cabecilla trol");
    }
}

// The keys are the sprite names built by codex::Data::bosses(). A mini-boss has five digits, "10",
// the wave, "0" and the village, so "10201" is wave 2 of village 1, the Bone Chieftain. A final
// boss has six, "10000" and the village. The whole string is compared, so "10000" and "100000"
// stay apart. The last line serves "100002" and any name not listed.
std::string bossName(const std::string& s) {
    if (s == "10000") return inLanguage("Goblin Chieftain", "Вождь гоблинов", "Jefe goblin");
    if (s == "10100") return inLanguage("Goblin Shaman", "Гоблин-шаман", "Chamán goblin");
    if (s == "10200") return inLanguage("Goblin Brute", "Гоблин-громила", "Bruto goblin");
    if (s == "10001") return inLanguage("Bone Shaman", "Костяной шаман", "Chamán de hueso");
    if (s == "10101") return inLanguage("Bone Brute", "Костяной громила", "Bruto de hueso");
    if (s == "10201") return inLanguage("Bone Chieftain", "Костяной вождь", "Jefe de hueso");
    if (s == "10301") return inLanguage("Bone Beast", "Костяной зверь", "Bestia de hueso");
    if (s == "10002") return inLanguage("Ice Witch", "Ледяная ведьма", "Bruja de hielo");
    if (s == "10102") return inLanguage("Troll Brute", "Тролль-громила", "Bruto trol");
    if (s == "10202") return inLanguage("Frost Jarl", "Ледяной ярл", "Jarl de escarcha");
    if (s == "10302") return inLanguage("Ice Golem", "Ледяной голем", "Gólem de hielo");
    if (s == "100000") return inLanguage("Goblin King", "Король гоблинов", "Rey goblin");
    if (s == "100001") return inLanguage("Lich King", "Король-лич", "Rey liche");
    return inLanguage("Frost Giant King", "Король ледяных великанов", "Rey de los gigantes de hielo");
}

// Used alone, when a boss has neither volley nor walls.
std::string bossPlain() {
    return inLanguage("No attack of its own: it marches with its escort.", "Своей атаки нет: идёт со свитой.",
                      "Sin ataque propio: marcha con su escolta.");
}
// With {n} as 3 and {t} as 4 the English reads "Fires 3 shots at the castle every 4 s". The half
// share of hit points is fixed wording.
std::string bossVolley() {
    return inLanguage("Fires {n} shots at the castle every {t} s, each with half its hit points.",
                      "Каждые {t} с выпускает {n} снаряда по замку, каждый с половиной его здоровья.",
                      "Dispara {n} proyectiles al castillo cada {t} s, cada uno con la mitad de su vida.");
}
// The Russian text puts {s} first and {n} in brackets, which works because fill() finds marks by
// name and not by position. Here {n} is the number of walls, {w} the hit points of each and {s}
// the delay in seconds.
std::string bossWalls() {
    return inLanguage("Raises {n} walls of {w} hit points {s} s after it comes.",
                      "Через {s} с после появления возводит стены ({n}), по {w} прочности.",
                      "Levanta {n} muros de {w} puntos de vida {s} s después de llegar.");
}

std::string title() { return inLanguage("Codex", "Кодекс", "Códice"); }
std::string heroesTab() { return inLanguage("Heroes", "Герои", "Héroes"); }
std::string monstersTab() { return inLanguage("Monsters", "Монстры", "Monstruos"); }
std::string bossesTab() { return inLanguage("Bosses", "Боссы", "Jefes"); }
std::string attack() { return inLanguage("Attack", "Атака", "Ataque"); }
std::string superHit() { return inLanguage("Super hit", "Суперудар", "Supergolpe"); }
std::string harmTable() { return inLanguage("Harm", "Урон", "Daño"); }
std::string speedTable() {
    return inLanguage("Seconds between attacks", "Секунд между атаками", "Segundos entre ataques");
}
std::string aimTable() {
    return inLanguage("Aim: spread either side, degrees", "Точность: разброс в градусах", "Puntería: desvío en grados");
}
// Shown in place of the aim table's cells for the types where codex::Data::aims() is false.
std::string noAim() {
    return inLanguage("Its shots fly straight: no spread.", "Его выстрелы летят прямо: без разброса.",
                      "Sus disparos van rectos: sin desvío.");
}
// Joined with powerUps() in the corner of each hero table: this word names the rows, the other the
// columns.
std::string mergeLevel() { return inLanguage("Level", "Уровень", "Nivel"); }
std::string powerUps() { return inLanguage("Power-ups", "Усиления", "Mejoras"); }
std::string wave() { return inLanguage("Wave", "Волна", "Oleada"); }
std::string mana() { return inLanguage("Mana", "Мана", "Maná"); }
std::string hitPoints() {
    return inLanguage("Hit points by monster level", "Здоровье по уровням монстров", "Vida por nivel del monstruo");
}
std::string speed() {
    return inLanguage("Speed, units a second", "Скорость, шагов в секунду", "Velocidad, unidades por segundo");
}
// {n} must already count from 1: the caller adds one to the stored wave, so wave 0 becomes
// "Mini-boss of wave 1".
std::string miniBoss() {
    return inLanguage("Mini-boss of wave {n}", "Мини-босс волны {n}", "Minijefe de la oleada {n}");
}
std::string finalBoss() { return inLanguage("Final boss", "Главный босс", "Jefe final"); }
// Unlike the other texts with marks, this one comes back already filled, from the village's own
// rules. It does not look at the difficulty, so the caller must decide whether the note applies.
// The health factor may have a decimal place, so it goes through decimal().
std::string relaxedNote(int sub) {
    const RelaxedVillage& r = relaxedRules(sub);
    return fill(
        inLanguage("Relaxed: health \u00d7 {h}, mana \u00d7 {m}, prices +{s}",
                   "Спокойная: здоровье \u00d7 {h}, мана \u00d7 {m}, цены +{s}",
                   "Relajada: salud \u00d7 {h}, maná \u00d7 {m}, precios +{s}"),
        {{"h", decimal(r.enemyHealth)}, {"m", std::to_string(r.monsterMana)}, {"s", std::to_string(r.costStep)}});
}

// Replaces each {key} with its value, working on its own copy of the text. A value without a mark
// is ignored, and a mark without a value stays in the text. The pairs are applied in turn, so a
// mark inside an inserted value would be replaced if its key comes later in the list.
std::string fill(std::string text, const std::vector<std::pair<std::string, std::string>>& values) {
    for (const auto& [key, value] : values) {
        const std::string mark = "{" + key + "}";
        // The search goes on after the inserted value, not at its start; otherwise a value that
        // contains its own mark would be replaced for ever.
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}

// Rounds to one decimal place and drops it when it is zero. 2.54 becomes 2.5 and prints as "2.5";
// 2.96 becomes 3.0 and prints as "3". Halves round away from zero, so 0.25 gives "0.3". The
// decimal sign is not adapted to the language chosen.
std::string decimal(float v) {
    const float r = std::round(v * 10.0f) / 10.0f;
    char buf[32];
    // Compares with a small tolerance rather than exactly, since tenths have no exact float form.
    // lround() then gives the whole number without cutting it down by one.
    if (std::fabs(r - std::round(r)) < 1e-4f) std::snprintf(buf, sizeof buf, "%d", static_cast<int>(std::lround(r)));
    else std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(r));
    return buf;
}

// Lists the texts in the current language, each under a label that looks like the call that made
// it, such as "monsterName(1,2)". Templates keep their marks, since nothing is filled in here;
// relaxedNote() is the exception, as it fills its own.
std::vector<std::pair<std::string, std::string>> all() {
    std::vector<std::pair<std::string, std::string>> out;
    for (int t : kHeroTypes) {
        const std::string n = std::to_string(t);
        out.emplace_back("heroName(" + n + ")", heroName(t));
        out.emplace_back("heroAttack(" + n + ")", heroAttack(t));
        out.emplace_back("heroSuperHit(" + n + ")", heroSuperHit(t));
        out.emplace_back("heroSuperHitShort(" + n + ")", heroSuperHitShort(t));
    }
    for (int sub = 0; sub < 3; ++sub)
        for (int level = 0; level < 4; ++level)
            out.emplace_back("monsterName(" + std::to_string(sub) + "," + std::to_string(level) + ")",
                             monsterName(sub, level));
    // Written out by hand, so a boss added to bossName() must be added here too. "100002" is
    // included although bossName() has no test for it, which brings the fallback name into the
    // list.
    for (const char* s : {"10000", "10100", "10200", "10001", "10101", "10201", "10301", "10002", "10102", "10202",
                          "10302", "100000", "100001", "100002"})
        out.emplace_back(std::string("bossName(") + s + ")", bossName(s));
    // Only getters without parameters fit this function pointer type. A new one appears in the
    // list only once it is added here, with its label typed beside it.
    const std::pair<const char*, std::string (*)()> plain[] = {
        {"bossPlain", bossPlain}, {"bossVolley", bossVolley},   {"bossWalls", bossWalls},   {"title", title},
        {"heroesTab", heroesTab}, {"monstersTab", monstersTab}, {"bossesTab", bossesTab},   {"attack", attack},
        {"superHit", superHit},   {"harmTable", harmTable},     {"speedTable", speedTable}, {"aimTable", aimTable},
        {"noAim", noAim},         {"mergeLevel", mergeLevel},   {"powerUps", powerUps},     {"wave", wave},
        {"mana", mana},           {"hitPoints", hitPoints},     {"speed", speed},           {"miniBoss", miniBoss},
        {"finalBoss", finalBoss}};
    for (const auto& [name, getter] : plain) out.emplace_back(name, getter());
    for (int sub = 0; sub < 3; ++sub) out.emplace_back("relaxedNote(" + std::to_string(sub) + ")", relaxedNote(sub));
    return out;
}
}  // namespace codexText
