#pragma once

class QCoreApplication;

// Qt's own texts (a field's context menu, the file dialog, the system's dialogs) in the user's
// language, where Qt has a translation for it. The program's own texts are Czech in every language.
void installQtTranslations(QCoreApplication &app);
