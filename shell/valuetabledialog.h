#pragma once

#include "valuetable.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class WindowPlacer;

// The table of values as the core designs it: its caption, the choice of the step between its
// rows, the rows under their columns' names, where it ends early, and its copy and close buttons.
// Window-modal over the window, centred on the screen as the boxes are; the window's ticks go on
// while it is open. Screen readers meet a table named by its caption, with its columns' headers.
class ValueTableDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ValueTableDialog(QWidget *window);

    // Shows this table in place of the one it held.
    void setTable(const ValueTable &table);

signals:
    // The user chose the `step`th step between rows.
    void stepChosen(int step);
    void copyAsked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_caption;
    QLabel *m_stepLabel;
    QComboBox *m_steps;
    QTableWidget *m_rows;
    QLabel *m_note;
    QPushButton *m_copy;
    QPushButton *m_close;
    WindowPlacer *m_placer;
};
