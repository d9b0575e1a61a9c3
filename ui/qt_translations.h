// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt's own dialogs and standard buttons (open, save, print, colours, "Отмена") in the user's
// language; the program's own texts are Russian whatever the locale.

class QCoreApplication;
class QTranslator;

// Loads Qt's translation for the locale, when the desktop has one, and returns it (owned by the
// application); nullptr when there is none.
QTranslator* InstallQtTranslations(QCoreApplication& application);
