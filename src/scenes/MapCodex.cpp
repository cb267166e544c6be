// The codex as an editor would have set it up: a book button in the map's upper left corner
// (clear of the title, the selectors and the village points), and on a canvas of its own an
// open book over a dimmed map, three bookmark tabs and a close button above it, page arrows and
// the page number below it, and one layout each for a hero page, a monster page and a boss page.
#include <string>

#include "codex/Codex.h"
#include "scenes/MapParts.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace {
// Lays out the whole codex once and leaves pointers to its parts in the Codex component, which the
// buttons then call to open, close, choose a tab or turn a page. buildCodex makes the canvas, the
// component and the frame, then passes each page struct by reference to its own builder. The
// builders place texts and pictures but write no codex content: the labels start empty. All four
// pages hang on the book picture at the same spot and size, so they lie on top of one another, and
// none is hidden here.
const Color kInk{0.27f, 0.16f, 0.08f, 1.0f};
const Color kInkSoft{0.45f, 0.3f, 0.17f, 1.0f};
// Light because the page number stands on the dark backdrop: it reaches from 40 to 104 above the
// screen's bottom edge, while the book ends at 122.
const Color kLight{1.0f, 0.97f, 0.88f, 1.0f};
// The smallest text of the book: 12 CSS px on a phone 412 px wide.
constexpr float kSmallText = 32.0f;

// Anchor and pivot are both the top left corner, so a position reads as distance from the parent's
// corner: x grows to the right, y is negative downwards. The page roots are as large as the book,
// so the builders' numbers are book coordinates.
TextLabel* ink(GameObject* parent, const std::string& name, float size, Vec2 at, Vec2 box,
               TextLabel::Align align = TextLabel::Align::Left, Color color = kInk, bool bold = false) {
    TextLabel* t = uiText(parent, name, "", size, kTopLeft, {0, 1}, at, box, color);
    t->outline = false;
    t->align = align;
    t->bold = bold;
    return t;
}

// Builds one grid of merge levels by power-ups from its top edge down: 50 for the title, 80 for
// the header, 42 per row. The table has no object of its own; its root is the hero page, shared by
// all three tables, so deactivating that root hides the whole page.
void buildTable(GameObject* page, Codex::Table& table, const std::string& name, float top) {
    table.root = page;
    table.title = ink(page, name + "Title", 34, {70, top}, {900, 46}, TextLabel::Align::Left, kInk, true);
    // The header row holds two lines: "Level \ Power-ups" breaks after its backslash.
    const float head = top - 50.0f;
    constexpr float kHeadH = 80.0f;
    constexpr float kRowH = 42.0f;
    table.corner = ink(page, name + "Corner", kSmallText, {70, head}, {200, kHeadH}, TextLabel::Align::Left, kInkSoft);
    // Column p starts at 300 + 136p and is 136 wide, so p = 2 covers 572 to 708. The cells below
    // repeat this formula; change both together or the headers leave their columns.
    for (int p = 0; p < codex::kPowerUps; ++p)
        table.columns[static_cast<size_t>(p)] =
            ink(page, name + "Column" + std::to_string(p), kSmallText, {300.0f + 136.0f * static_cast<float>(p), head},
                {136, kHeadH}, TextLabel::Align::Center, kInkSoft, true);
    for (int m = 0; m < codex::kMergeLevels; ++m) {
        const float y = head - kHeadH - kRowH * static_cast<float>(m);
        // Bands go under even rows only, so the odd entries of table.bands are not set here. The
        // band is created ahead of its row's texts, which puts it before them among the page's
        // children.
        if (m % 2 == 0)
            table.bands[static_cast<size_t>(m)] = uiImage(page, name + "Band" + std::to_string(m), "table_band",
                                                          kTopLeft, {0, 1}, {66, y - 1}, {910, kRowH - 2});
        table.rows[static_cast<size_t>(m)] = ink(page, name + "Row" + std::to_string(m), kSmallText, {110, y},
                                                 {120, kRowH}, TextLabel::Align::Center, kInkSoft, true);
        for (int p = 0; p < codex::kPowerUps; ++p)
            table.cells[static_cast<size_t>(m)][static_cast<size_t>(p)] =
                ink(page, name + "Cell" + std::to_string(m) + std::to_string(p), kSmallText,
                    {300.0f + 136.0f * static_cast<float>(p), y}, {136, kRowH}, TextLabel::Align::Center);
    }
    // The note shares the grid's space: it starts 40 below the header's top and is 60 tall, so it
    // crosses the header's lower half and the first row. Note and grid cannot both carry text and
    // stay readable.
    table.note = ink(page, name + "Note", kSmallText, {70, head - 40}, {900, 60}, TextLabel::Align::Left, kInkSoft);
}

// The blocks are stacked with little slack: the attack text ends at -442 and the next heading
// starts at -450; the super hit text ends at -694 and the first table starts at -700. A taller box
// means moving everything beneath it.
void buildHeroPage(GameObject* book, Codex::HeroPage& h) {
    h.root = uiObject(book, "HeroPage", kCenter, kCenter, {0, 0}, {1040, 2000});
    h.picture = uiImage(h.root, "picture", "", kTopLeft, {0, 1}, {70, -180}, {250, 250});
    h.picture->preserveAspect = true;
    h.name = ink(h.root, "name", 60, {340, -190}, {620, 80}, TextLabel::Align::Left, kInk, true);
    h.attackHead = ink(h.root, "attackHead", 34, {340, -282}, {620, 46}, TextLabel::Align::Left, kInkSoft, true);
    h.attack = ink(h.root, "attack", kSmallText, {340, -326}, {620, 116});
    h.attack->alignTop = true;
    h.superHitHead = ink(h.root, "superHitHead", 34, {70, -450}, {900, 46}, TextLabel::Align::Left, kInkSoft, true);
    h.superHit = ink(h.root, "superHit", kSmallText, {70, -494}, {900, 200});
    h.superHit->alignTop = true;
    const char* names[3] = {"harmTable", "speedTable", "aimTable"};
    // The tops fall at -700, -1084 and -1468. A table with six rows takes 50 + 80 + 6 × 42 = 382
    // of the 384 step, so a seventh row would run into the next title.
    for (size_t k = 0; k < 3; ++k) buildTable(h.root, h.tables[k], names[k], -700.0f - 384.0f * static_cast<float>(k));
}

void buildMonsterPage(GameObject* book, Codex::MonsterPage& mp) {
    mp.root = uiObject(book, "MonsterPage", kCenter, kCenter, {0, 0}, {1040, 2000});
    mp.village = ink(mp.root, "village", 56, {70, -190}, {900, 70}, TextLabel::Align::Center, kInk, true);
    mp.note = ink(mp.root, "note", kSmallText, {70, -262}, {900, 44}, TextLabel::Align::Center, kInkSoft);
    // Columns: wave, the four levels, mana; the pictures stand over their level's column.
    const float level[4] = {290, 450, 610, 770};
    // The numbers in level are column centres. Pictures have a centred pivot and use them
    // directly; texts have a left pivot and subtract half their width. Names 0 and 2 share a line
    // and cover 135 to 445 and 455 to 765, so a box wider than 320 would overlap its neighbour.
    for (size_t l = 0; l < 4; ++l) {
        mp.pictures[l] =
            uiImage(mp.root, "picture" + std::to_string(l), "", kTopLeft, {0.5f, 1}, {level[l], -300}, {200, 200});
        mp.pictures[l]->preserveAspect = true;
        // Room for two lines (a long name breaks at its space or after its hyphen); every other
        // name a row lower, so each has twice its column's width.
        mp.names[l] =
            ink(mp.root, "name" + std::to_string(l), kSmallText, {level[l] - 155.0f, l % 2 == 0 ? -500.0f : -584.0f},
                {310, 84}, TextLabel::Align::Center, kInk);
    }
    mp.hpTitle = ink(mp.root, "hpTitle", 38, {70, -700}, {900, 52}, TextLabel::Align::Left, kInk, true);
    const float head = -760.0f;
    mp.waveHead = ink(mp.root, "waveHead", kSmallText, {60, head}, {150, 50}, TextLabel::Align::Center, kInkSoft, true);
    for (size_t l = 0; l < 4; ++l)
        mp.levelHeads[l] = ink(mp.root, "levelHead" + std::to_string(l), kSmallText, {level[l] - 75.0f, head},
                               {150, 50}, TextLabel::Align::Center, kInkSoft, true);
    mp.manaHead =
        ink(mp.root, "manaHead", kSmallText, {845, head}, {150, 50}, TextLabel::Align::Center, kInkSoft, true);
    // Row w starts 56 × (w + 1) below the header, so the first is at -816, just under the header's
    // end at -810. The last level's cell ends at 845, exactly where the mana column begins.
    for (int w = 0; w < Codex::kWaveRows; ++w) {
        const size_t r = static_cast<size_t>(w);
        const float y = head - 56.0f * static_cast<float>(w + 1);
        if (w % 2 == 0)
            uiImage(mp.root, "band" + std::to_string(w), "table_band", kTopLeft, {0, 1}, {56, y - 2}, {940, 52});
        mp.waveNumbers[r] =
            ink(mp.root, "wave" + std::to_string(w), 34, {60, y}, {150, 50}, TextLabel::Align::Center, kInkSoft, true);
        for (size_t l = 0; l < 4; ++l)
            mp.hp[r][l] = ink(mp.root, "hp" + std::to_string(w) + std::to_string(l), 34, {level[l] - 75.0f, y},
                              {150, 50}, TextLabel::Align::Center);
        mp.mana[r] = ink(mp.root, "mana" + std::to_string(w), 34, {845, y}, {150, 50}, TextLabel::Align::Center);
    }
    // Measured from the row count, so the speeds move down when waves are added. The page's height
    // of 2000 allows 18 rows: the speed line would then end at -760 - 1064 - 40 - 110 = -1974.
    const float speedTop = head - 56.0f * static_cast<float>(Codex::kWaveRows + 1) - 40.0f;
    mp.speedHead = ink(mp.root, "speedHead", 38, {70, speedTop}, {900, 52}, TextLabel::Align::Left, kInk, true);
    for (size_t l = 0; l < 4; ++l)
        mp.speeds[l] = ink(mp.root, "speed" + std::to_string(l), 34, {level[l] - 75.0f, speedTop - 60.0f}, {150, 50},
                           TextLabel::Align::Center);
}

void buildBossPage(GameObject* book, Codex::BossPage& bp) {
    bp.root = uiObject(book, "BossPage", kCenter, kCenter, {0, 0}, {1040, 2000});
    bp.village = ink(bp.root, "village", 56, {70, -190}, {900, 70}, TextLabel::Align::Center, kInk, true);
    bp.note = ink(bp.root, "note", kSmallText, {70, -262}, {900, 44}, TextLabel::Align::Center, kInkSoft);
    // Each row takes 325, and its attacks box ends 320 below the row's top. A fifth row would
    // start at -1620 and end at -1940, the last that fits the page.
    for (int i = 0; i < Codex::kBossRows; ++i) {
        Codex::BossRow& row = bp.rows[static_cast<size_t>(i)];
        const float y = -320.0f - 325.0f * static_cast<float>(i);
        // The row's root covers the whole page instead of just the row, so its children keep page
        // coordinates and a row can be switched off alone without shifting the others.
        row.root = uiObject(bp.root, "boss" + std::to_string(i), kCenter, kCenter, {0, 0}, {1040, 2000});
        row.picture = uiImage(row.root, "picture", "", kTopLeft, {0, 1}, {60, y}, {210, 230});
        row.picture->preserveAspect = true;
        row.name = ink(row.root, "name", 42, {280, y - 6}, {690, 60}, TextLabel::Align::Left, kInk, true);
        // The line of wave, hit points and mana may break in two in the longer languages.
        row.line = ink(row.root, "line", kSmallText, {280, y - 66}, {690, 80}, TextLabel::Align::Left, kInkSoft);
        row.line->alignTop = true;
        row.attacks = ink(row.root, "attacks", kSmallText, {280, y - 150}, {690, 170});
        row.attacks->alignTop = true;
    }
}

// A village's records: a row per record, its name above its two values (Classic, Relaxed).
void buildRecordsPage(GameObject* book, Codex::RecordsPage& rp) {
    rp.root = uiObject(book, "RecordsPage", kCenter, kCenter, {0, 0}, {1040, 2000});
    rp.village = ink(rp.root, "village", 56, {70, -190}, {900, 70}, TextLabel::Align::Center, kInk, true);
    const float column[2] = {300, 660};
    for (size_t d = 0; d < 2; ++d)
        rp.difficultyHeads[d] = ink(rp.root, "difficulty" + std::to_string(d), 40, {column[d], -290}, {340, 56},
                                    TextLabel::Align::Center, kInkSoft, true);
    // A row is 220 high and its band 206, which leaves a gap of 14. The value columns cover 300 to
    // 640 and 660 to 1000.
    for (int row = 0; row < Codex::kRecordRows; ++row) {
        const size_t r = static_cast<size_t>(row);
        const float y = -380.0f - 220.0f * static_cast<float>(row);
        if (row % 2 == 0)
            uiImage(rp.root, "band" + std::to_string(row), "table_band", kTopLeft, {0, 1}, {56, y + 6}, {940, 206});
        rp.names[r] =
            ink(rp.root, "name" + std::to_string(row), 36, {80, y - 10}, {880, 56}, TextLabel::Align::Left, kInk, true);
        for (size_t d = 0; d < 2; ++d)
            rp.cells[r][d] = ink(rp.root, "cell" + std::to_string(row) + std::to_string(d), 52, {column[d], y - 86},
                                 {340, 80}, TextLabel::Align::Center);
    }
}
}  // namespace

// The component sits on the canvas and not on the root it hides, so closing the book leaves the
// component's own object active. The button handlers keep a raw pointer to it, so it must live as
// long as they do.
Codex* buildCodex(Scene& scene, GameObject* gameCanvas) {
    GameObject* canvas = makeCanvas(scene, "codexCanvas", 4);
    auto* codex = canvas->addComponent<Codex>();
    codex->heroAtlas = Assets::atlas("heroes");
    codex->enemyAtlas = Assets::atlas("enemies");

    Button* book = uiButton(gameCanvas, "codexButton", "button_round", kTopLeft, {0, 1}, {198, -322}, {150, 150},
                            [codex] { codex->open(); });
    uiImage(book->gameObject(), "Icon", "icon_book", kCenter, kCenter, {0, 2}, {100, 100});

    GameObject* root = uiObject(canvas, "Codex", kCenter, kCenter, {0, 0}, {1080, 2340});
    codex->root = root;
    // Opaque: between and beside the tabs nothing of the map's title shows through.
    Image* dim = uiImage(root, "Backdrop", "", kCenter, kCenter, {0, 0}, {1080, 2340}, {0.04f, 0.03f, 0.05f, 1.0f});
    // Takes the presses that miss the book's own buttons, so they do not reach the map behind.
    dim->raycastTarget = true;
    // Shifted down by 48 to leave 218 above for the tabs and 122 below for the page number. The
    // pages are its children and move with it.
    Image* bookImage = uiImage(root, "Book", "codex_book", kCenter, kCenter, {0, -48}, {1040, 2000});
    GameObject* pages = bookImage->gameObject();
    codex->titleText = ink(pages, "title", 52, {70, -70}, {900, 70}, TextLabel::Align::Center, kInk, true);

    const char* tabNames[Codex::kTabs] = {"codexTabHeroes", "codexTabMonsters", "codexTabBosses", "codexTabRecords"};
    // The index is cast to Codex::Tab, so tabNames must follow the order of that enum. Centres run
    // from -398 in steps of 216; the fourth tab ends at 356, clear of the close button at 410, and
    // a fifth would cover that button.
    for (int i = 0; i < Codex::kTabs; ++i) {
        const auto tab = static_cast<Codex::Tab>(i);
        Button* b =
            uiButton(root, tabNames[i], "codex_tab", kTop, {0.5f, 1}, {-398.0f + 216.0f * static_cast<float>(i), -6},
                     {212, 104}, [codex, tab] { codex->choose(tab); });
        codex->tabFaces[static_cast<size_t>(i)] = b->gameObject()->getComponent<Image>();
        TextLabel* label = uiText(b->gameObject(), "Label", "", 32, kCenter, kCenter, {0, 12}, {196, 60}, kInk);
        label->bold = true;
        label->outline = false;
        codex->tabLabels[static_cast<size_t>(i)] = label;
    }
    Button* close = uiButton(root, "codexClose", "button_close", kTopRight, {1, 1}, {-12, -6}, {118, 118},
                             [codex] { codex->close(); });
    (void)close;
    uiButton(root, "codexPrevious", "arrow_left", kBottom, {0.5f, 0}, {-400, 4}, {140, 140},
             [codex] { codex->previous(); });
    uiButton(root, "codexNext", "arrow_right", kBottom, {0.5f, 0}, {400, 4}, {140, 140}, [codex] { codex->next(); });
    codex->pageNumber = uiText(root, "pageNumber", "", 44, kBottom, {0.5f, 0}, {0, 40}, {300, 64}, kLight);
    codex->pageNumber->bold = true;

    buildHeroPage(pages, codex->hero);
    buildMonsterPage(pages, codex->monsters);
    buildBossPage(pages, codex->bosses);
    buildRecordsPage(pages, codex->recordsPage);
    // Hidden only after the pages are attached. The book button is on the map's canvas, outside
    // this root, so it stays usable.
    root->setActive(false);
    return codex;
}

}  // namespace scenes
