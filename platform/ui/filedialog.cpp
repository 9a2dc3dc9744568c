#include "platform/ui/filedialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QTreeView>
#include <algorithm>

#include "platform/ui/dialog.h"
#include "platform/ui/modalcursor.h"

namespace {
// "*.bmp" -> "*.[bB][mM][pP]": the file systems here tell case apart, the
// filters of a file dialog should not.
QString CaseBlindPattern(const QString& pattern) {
  QString blind;
  for (const QChar c : pattern) {
    if (c.isLetter() && c.toLower() != c.toUpper())
      blind += QStringLiteral("[%1%2]").arg(c.toLower(), c.toUpper());
    else
      blind += c;
  }
  return blind;
}

struct Filter {
  QString description;
  QStringList patterns;
};

std::vector<Filter> ParseFilter(const char* filter) {
  std::vector<Filter> filters;
  if (!filter) return filters;
  const QStringList parts = QString::fromUtf8(filter).split(QLatin1Char('|'));
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].isEmpty()) break;  // the "||" that ends the list
    filters.push_back({parts[i], parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)});
  }
  return filters;
}

// The extension a pattern names ("*.jpg" -> "jpg"), or "".
QString PatternExtension(const QString& pattern) {
  static const QRegularExpression kExtension(QStringLiteral("^\\*\\.([^*?\\[\\].]+)$"));
  const QRegularExpressionMatch match = kExtension.match(pattern.trimmed());
  return match.hasMatch() ? match.captured(1) : QString();
}

// The extension a filter's first pattern names, or "".
QString FilterExtension(const Filter& filter) {
  return filter.patterns.isEmpty() ? QString() : PatternExtension(filter.patterns.first());
}

QString QtNameFilter(const Filter& filter) {
  QStringList blind;
  for (const QString& p : filter.patterns) blind << CaseBlindPattern(p.trimmed());
  return filter.description + QStringLiteral(" (") + blind.join(QLatin1Char(' ')) + QLatin1Char(')');
}

// The columns of the detail view.
constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kDateColumn = 3;

// The width a cell of the view needs to show text whole, margins included.
int CellWidth(const QTreeView& view, const QString& text) {
  QStyleOptionViewItem option;
  option.initFrom(&view);
  option.font = view.font();
  option.widget = &view;
  option.features = QStyleOptionViewItem::HasDisplay;
  option.text = text;
  return view.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &view).width();
}

// Qt sizes the detail view's columns for short English samples, too narrow
// for Japanese sizes, dates and types in this font; they are widened (never
// narrowed: the user may have widened them) to the widest texts they
// usually show: sizes just short of a unit, a date and time of two-digit
// fields, and the types of the files the filters name.
void WidenDetailColumns(QFileDialog& dialog, const QStringList& patterns) {
  auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!view) return;  // the desktop's own dialog
  const QLocale locale;
  QStringList types;
  const QMimeDatabase mimeTypes;
  for (const QString& pattern : patterns) {
    const QString extension = PatternExtension(pattern);
    if (!extension.isEmpty())
      types << mimeTypes.mimeTypeForFile(QStringLiteral("name.") + extension, QMimeDatabase::MatchExtension).comment();
  }
  const struct {
    int column;
    QStringList texts;
  } columns[] = {
      {kSizeColumn, {locale.formattedDataSize(1023), locale.formattedDataSize((qint64(1) << 30) - 1)}},
      {kTypeColumn, types},
      {kDateColumn, {locale.toString(QDateTime(QDate(2000, 12, 28), QTime(23, 59)), QLocale::ShortFormat)}},
  };
  QHeaderView* header = view->header();
  for (const auto& c : columns) {
    int width = header->sectionSize(c.column);
    for (const QString& text : c.texts) width = std::max(width, CellWidth(*view, text));
    header->resizeSection(c.column, width);
  }
}

// Qt's dialog, giving a typed name without an extension the extension of
// the type chosen when the name is accepted (the fallback for a type that
// names none), whether the user chose it with the mouse or the keys. Qt
// appends its default suffix as it accepts.
class TypedSuffixDialog : public QFileDialog {
 public:
  explicit TypedSuffixDialog(QWidget* parent) : QFileDialog(parent) {
    connect(this, &QFileDialog::filterSelected, this, &TypedSuffixDialog::ShowPlainExtension);
  }

  void FollowTypes(const std::vector<Filter>& filters, const QString& fallback) {
    filters_ = filters;
    fallback_ = fallback;
    setDefaultSuffix(fallback);
  }

  void accept() override {
    if (!fallback_.isEmpty()) {
      const Filter* type = TypeNamed(selectedNameFilter());
      const QString extension = type ? FilterExtension(*type) : QString();
      setDefaultSuffix(extension.isEmpty() ? fallback_ : extension);
    }
    QFileDialog::accept();
  }

 private:
  // The type a chosen name filter names, null for none: Qt's own type box
  // names it by its description, as it hides the patterns; the desktop's
  // dialog by its whole name filter.
  const Filter* TypeNamed(const QString& chosen) const {
    const auto type = std::find_if(filters_.begin(), filters_.end(), [&chosen](const Filter& f) {
      return chosen == f.description || chosen == QtNameFilter(f);
    });
    return type == filters_.end() ? nullptr : &*type;
  }

  // When the type changes while the name box holds a name with an
  // extension, Qt's own save dialog puts the suffix of the new type's first
  // pattern, as written, in that extension's place. The patterns are
  // case-blind for the desktop's dialog, which tells case apart; the name
  // box shows the plain pattern's suffix instead. Qt's type box reports
  // the type chosen after that swap, from the same activation, so this
  // runs once the swap is made. The desktop's dialog has no name box of
  // Qt's and changes no name.
  void ShowPlainExtension(const QString& chosen) {
    auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const Filter* type = TypeNamed(chosen);
    if (!edit || !type || type->patterns.isEmpty() || acceptMode() != AcceptSave) return;
    const QString pattern = type->patterns.first().trimmed();
    const QString plain = QFileInfo(pattern).suffix();
    const QString written = QLatin1Char('.') + QFileInfo(CaseBlindPattern(pattern)).suffix();
    QString name = edit->text();
    if (plain.isEmpty() || !name.endsWith(written)) return;
    name.chop(written.size());
    edit->setText(name + QLatin1Char('.') + plain);
  }

  std::vector<Filter> filters_;
  QString fallback_;
};

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

QString FileListDelegate::DisplayText(const QModelIndex& index) const {
  const auto* model = qobject_cast<const QFileSystemModel*>(index.model());
  if (model && index.column() == kSizeColumn && !model->isDir(index))
    return QLocale().formattedDataSize(model->size(index));
  if (model && index.column() == kDateColumn) {
    const QDateTime modified = model->lastModified(index);
    if (modified.isValid()) return QLocale().toString(modified, QLocale::ShortFormat);
  }
  return index.data(Qt::DisplayRole).toString();
}

void FileListDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  if (index.column() == kSizeColumn || index.column() == kDateColumn) option->text = DisplayText(index);
}

QStringList FileDialogNameFilters(const char* filter) {
  QStringList names;
  for (const Filter& f : ParseFilter(filter)) names << QtNameFilter(f);
  return names;
}

CFileDialog::CFileDialog(BOOL openFileDialog, LPCTSTR defaultExtension, LPCTSTR fileName, DWORD flags,
                         LPCTSTR filter, QWidget* parent) {
  auto& d = *new TypedSuffixDialog(parent ? parent : AfxGetMainWnd());
  dialog_ = &d;
  UseModalDialogTitleBar(&d);
  if (openFileDialog) {
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode((flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  } else {
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setOption(QFileDialog::DontConfirmOverwrite, !(flags & OFN_OVERWRITEPROMPT));
  }
  d.setItemDelegate(new FileListDelegate(&d));
  // The descriptions already name their patterns.
  d.setOption(QFileDialog::HideNameFilterDetails, true);

  const std::vector<Filter> filters = ParseFilter(filter);
  QStringList names;
  for (const Filter& f : filters) {
    names << QtNameFilter(f);
    patterns_ << f.patterns;
  }
  if (!names.isEmpty()) d.setNameFilters(names);

  QString suffix = defaultExtension ? QString::fromUtf8(defaultExtension) : QString();
  if (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
  d.FollowTypes(filters, suffix);
  if (fileName && *fileName) d.selectFile(QString::fromUtf8(fileName));
  QObject::connect(&d, &QFileDialog::currentChanged, &d,
                   [this](const QString& path) { OnFileNameChange(path.toStdString()); });
}

CFileDialog::~CFileDialog() {
  // What the dialog reports while it goes reaches nobody: the object that
  // would handle it is already gone.
  if (dialog_) QObject::disconnect(dialog_, &QFileDialog::currentChanged, nullptr, nullptr);
  delete child_;
  delete dialog_;
}

CDialog* CFileDialog::GetChildDialog() const { return child_; }

QFileDialog* CFileDialog::GetDialog() const { return dialog_; }

void CFileDialog::SetChildTemplate(int templateId) {
  delete child_;
  dialog_->setOption(QFileDialog::DontUseNativeDialog, true);
  child_ = new CDialog(templateId, dialog_);
  if (!child_->Create()) return;
  if (auto* grid = qobject_cast<QGridLayout*>(dialog_->layout()))
    grid->addWidget(child_, grid->rowCount(), 0, 1, grid->columnCount());
}

void CFileDialog::SetDlgItemText(int id, const std::string& text) {
  if (child_) child_->SetDlgItemText(id, text);
}

std::string CFileDialog::GetDlgItemText(int id) const { return child_ ? child_->GetDlgItemText(id) : std::string(); }

int CFileDialog::DoModal() {
  path_.clear();
  if (!dialog_ || !OnInitDialog()) return IDCANCEL;
  WidenDetailColumns(*dialog_, patterns_);
  int result;
  {
    ModalArrowCursor arrow;
    result = dialog_->exec();
  }
  if (!dialog_ || result != QDialog::Accepted || dialog_->selectedFiles().isEmpty()) return IDCANCEL;
  path_ = dialog_->selectedFiles().first().toStdString();
  return IDOK;
}

std::string CFileDialog::GetFileName() const { return NameOf(path_); }

std::string CFileDialog::GetFileTitle() const {
  const std::string name = GetFileName();
  return name.substr(0, name.rfind('.'));
}

std::string CFileDialog::GetFileExt() const {
  const std::string name = GetFileName();
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}
