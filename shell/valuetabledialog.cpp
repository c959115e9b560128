#include "valuetabledialog.h"

#include "placement.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

// The table's own size at first, rows scrolling within it; the user may resize it.
constexpr QSize OpeningSize(560, 460);

} // namespace

ValueTableDialog::ValueTableDialog(QWidget *window)
    : QDialog(window)
    , m_caption(new QLabel(this))
    , m_stepLabel(new QLabel(this))
    , m_steps(new QComboBox(this))
    , m_rows(new QTableWidget(this))
    , m_note(new QLabel(this))
    , m_copy(new QPushButton(this))
    , m_close(new QPushButton(this))
{
    setObjectName(QStringLiteral("ValueTable"));
    setWindowModality(Qt::WindowModal);
    m_caption->setTextFormat(Qt::PlainText);
    m_caption->setWordWrap(true);
    m_note->setTextFormat(Qt::PlainText);
    m_note->setWordWrap(true);
    m_stepLabel->setBuddy(m_steps);
    m_rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_rows->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_rows->setAlternatingRowColors(true);
    // Rows as high as their text, not the header's default.
    m_rows->verticalHeader()->setDefaultSectionSize(m_rows->fontMetrics().height() + 6);
    m_rows->verticalHeader()->hide();
    m_rows->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_copy->setAutoDefault(false);
    m_close->setDefault(true);

    auto *step = new QHBoxLayout;
    step->addWidget(m_stepLabel);
    step->addWidget(m_steps);
    step->addStretch();
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(m_copy, QDialogButtonBox::ActionRole);
    buttons->addButton(m_close, QDialogButtonBox::RejectRole);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_caption);
    layout->addLayout(step);
    layout->addWidget(m_rows, 1);
    layout->addWidget(m_note);
    layout->addWidget(buttons);
    resize(OpeningSize);

    connect(m_steps, &QComboBox::currentIndexChanged, this, &ValueTableDialog::stepChosen);
    connect(m_copy, &QPushButton::clicked, this, &ValueTableDialog::copyAsked);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_placer = new WindowPlacer(
        *this, [this](QMarginsF frame) { return screenCentredGeometry(*this, frame); });
}

void ValueTableDialog::setTable(const ValueTable &table)
{
    setWindowTitle(text(table.title));
    m_caption->setText(text(table.caption));
    m_stepLabel->setText(text(table.stepLabel));
    {
        const QSignalBlocker quiet(m_steps);
        m_steps->clear();
        for (const std::string &choice : table.steps)
            m_steps->addItem(text(choice));
        m_steps->setCurrentIndex(table.step);
    }
    m_rows->clear();
    m_rows->setColumnCount(int(table.columns.size()));
    m_rows->setRowCount(int(table.rows.size()));
    QStringList columns;
    for (const std::string &column : table.columns)
        columns << text(column);
    m_rows->setHorizontalHeaderLabels(columns);
    for (int r = 0; r < int(table.rows.size()); ++r) {
        for (int c = 0; c < int(table.rows[std::size_t(r)].size()); ++c) {
            auto *cell = new QTableWidgetItem(text(table.rows[std::size_t(r)][std::size_t(c)]));
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_rows->setItem(r, c, cell);
        }
    }
    m_rows->setAccessibleName(text(table.caption));
    m_note->setText(text(table.note));
    m_note->setVisible(!table.note.empty());
    m_copy->setText(text(table.copyCaption));
    m_close->setText(text(table.closeCaption));
}

void ValueTableDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_placer->shown();
}
