/*
 * Writes the battle's difficulty name into the label, or does nothing if label or data is missing.
 */
#include "settings/DifficultyBadge.h"

#include "battle/CommonData.h"
#include "settings/SettingsTexts.h"

void DifficultyBadge::onStarted() { updateText(); }

void DifficultyBadge::updateText() {
    const CommonData* data = CommonData::instance;
    if (label && data) label->text = settingsText::difficultyName(data->difficulty);
}
