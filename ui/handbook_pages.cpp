// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/handbook_pages.h"

// Lists the handbook's pages as pairs of resource name and Russian title; the contents tree and
// the check of page names both read it.
const std::vector<HandbookPage> kHandbookPages = {
    {"start", "Начало работы"},
    {"families", "Семейства графиков"},
    {"notation", "Запись школьных функций"},
    {"study", "Исследование функции"},
    {"trace", "Трассировка и особые точки"},
    {"sliders", "Ползунки коэффициентов"},
    {"files", "Рисунки и файлы"},
    {"keyboard", "Клавиатура"},
    {"command_line", "Командная строка"},
};
