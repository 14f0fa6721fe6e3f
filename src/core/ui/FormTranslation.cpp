// Capture of the id-prefixed texts of Qt forms and their translation.
#include "core/ui/FormTranslation.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QHeaderView>
#include <QListWidget>
#include <QMainWindow>
#include <QMetaProperty>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBox>
#include <QTreeWidget>

#include <algorithm>

#include "core/Language.h"
#include "core/Numbers.h"
#include "core/TextIds.h"

namespace quorvat {

namespace {

// The Qt properties that show text on the screen; these take part in capture and translation.
// (Properties derived from others, such as an action's icon text, are left out: they follow.)
const char* const kTextProperties[] = {"windowTitle", "title", "text", "toolTip",
                                       "statusTip", "whatsThis", "placeholderText"};

// Marks a widget that runs the creation contract itself, so that the capture of another form
// that owns it (a dialog parented to the main window) leaves it to its own record.
const char* const kFormMark = "quorvatTranslatedForm";

std::unique_ptr<TXXForms>& FormsStore() {
  static std::unique_ptr<TXXForms> forms;
  return forms;
}

// Item texts of the item views and containers, named "<kind>:<index>".
struct ItemText {
  QString name;
  QString value;
};

std::vector<ItemText> ItemTexts(QObject* object) {
  std::vector<ItemText> items;
  auto add = [&](const QString& kind, int index, const QString& value) {
    items.push_back({kind + QLatin1Char(':') + QString::number(index), value});
  };
  if (auto* combo = qobject_cast<QComboBox*>(object)) {
    for (int i = 0; i < combo->count(); ++i) add(QStringLiteral("item"), i, combo->itemText(i));
  } else if (auto* list = qobject_cast<QListWidget*>(object)) {
    for (int i = 0; i < list->count(); ++i) add(QStringLiteral("item"), i, list->item(i)->text());
  } else if (auto* tabs = qobject_cast<QTabWidget*>(object)) {
    for (int i = 0; i < tabs->count(); ++i) {
      add(QStringLiteral("tab"), i, tabs->tabText(i));
      add(QStringLiteral("tabToolTip"), i, tabs->tabToolTip(i));
    }
  } else if (auto* bar = qobject_cast<QTabBar*>(object)) {
    // A tab widget's own bar is reached through the tab widget.
    if (!qobject_cast<QTabWidget*>(bar->parent())) {
      for (int i = 0; i < bar->count(); ++i) {
        add(QStringLiteral("tab"), i, bar->tabText(i));
        add(QStringLiteral("tabToolTip"), i, bar->tabToolTip(i));
      }
    }
  } else if (auto* box = qobject_cast<QToolBox*>(object)) {
    for (int i = 0; i < box->count(); ++i) add(QStringLiteral("page"), i, box->itemText(i));
  } else if (auto* table = qobject_cast<QTableWidget*>(object)) {
    for (int i = 0; i < table->columnCount(); ++i) {
      if (auto* item = table->horizontalHeaderItem(i)) add(QStringLiteral("hheader"), i, item->text());
    }
    for (int i = 0; i < table->rowCount(); ++i) {
      if (auto* item = table->verticalHeaderItem(i)) add(QStringLiteral("vheader"), i, item->text());
    }
  } else if (auto* tree = qobject_cast<QTreeWidget*>(object)) {
    if (auto* header = tree->headerItem()) {
      for (int i = 0; i < header->columnCount(); ++i) add(QStringLiteral("header"), i, header->text(i));
    }
  }
  return items;
}

bool SetItemText(QObject* object, const QString& kind, int index, const QString& text) {
  if (index < 0) return false;
  if (auto* combo = qobject_cast<QComboBox*>(object)) {
    if (kind != QLatin1String("item") || index >= combo->count()) return false;
    combo->setItemText(index, text);
    return true;
  }
  if (auto* list = qobject_cast<QListWidget*>(object)) {
    if (kind != QLatin1String("item") || index >= list->count()) return false;
    list->item(index)->setText(text);
    return true;
  }
  if (auto* tabs = qobject_cast<QTabWidget*>(object)) {
    if (index >= tabs->count()) return false;
    if (kind == QLatin1String("tab")) tabs->setTabText(index, text);
    else if (kind == QLatin1String("tabToolTip")) tabs->setTabToolTip(index, text);
    else return false;
    return true;
  }
  if (auto* bar = qobject_cast<QTabBar*>(object)) {
    if (index >= bar->count()) return false;
    if (kind == QLatin1String("tab")) bar->setTabText(index, text);
    else if (kind == QLatin1String("tabToolTip")) bar->setTabToolTip(index, text);
    else return false;
    return true;
  }
  if (auto* box = qobject_cast<QToolBox*>(object)) {
    if (kind != QLatin1String("page") || index >= box->count()) return false;
    box->setItemText(index, text);
    return true;
  }
  if (auto* table = qobject_cast<QTableWidget*>(object)) {
    QTableWidgetItem* item = nullptr;
    if (kind == QLatin1String("hheader") && index < table->columnCount()) item = table->horizontalHeaderItem(index);
    if (kind == QLatin1String("vheader") && index < table->rowCount()) item = table->verticalHeaderItem(index);
    if (item == nullptr) return false;
    item->setText(text);
    return true;
  }
  if (auto* tree = qobject_cast<QTreeWidget*>(object)) {
    auto* header = tree->headerItem();
    if (kind != QLatin1String("header") || header == nullptr || index >= header->columnCount()) return false;
    header->setText(index, text);
    return true;
  }
  return false;
}

bool IsTextProperty(const QObject* object, const char* name, bool needWritable) {
  const QMetaObject* meta = object->metaObject();
  int index = meta->indexOfProperty(name);
  if (index < 0) return false;
  QMetaProperty property = meta->property(index);
  if (property.metaType().id() != QMetaType::QString || !property.isReadable()) return false;
  return !needWritable || property.isWritable();
}

std::unique_ptr<TXXComponent> CaptureComponent(QObject* object) {
  auto capture = std::make_unique<TXXComponent>();
  capture->Name = object->objectName();
  capture->Object = object;
  for (const char* name : kTextProperties) {
    if (!IsTextProperty(object, name, true)) continue;
    CaptureProperty(object, *capture, QString::fromLatin1(name), object->property(name).toString());
  }
  for (const ItemText& item : ItemTexts(object)) {
    CaptureProperty(object, *capture, item.name, item.value);
  }
  return capture;
}

// The objects a form owns: its descendants, less other forms and what they own.
void CollectOwned(QObject* parent, std::vector<QObject*>& out) {
  for (QObject* child : parent->children()) {
    if (auto* widget = qobject_cast<QWidget*>(child)) {
      if (widget->property(kFormMark).toBool() || qobject_cast<QDialog*>(widget) != nullptr) continue;
    }
    out.push_back(child);
    CollectOwned(child, out);
  }
}

void ForgetForm(const QObject* form) {
  auto& store = FormsStore();
  if (!store) return;
  auto& forms = store->Forms;
  forms.erase(std::remove_if(forms.begin(), forms.end(),
                             [form](const std::unique_ptr<TXXForm>& f) { return f->FormKey == form; }),
              forms.end());
}

TXXForms& EnsureForms() {
  auto& store = FormsStore();
  if (!store) {
    store = std::make_unique<TXXForms>();
    SetFormsTranslator([] { TranslateAllForms(); });
  }
  return *store;
}

}  // namespace

int TXXComponent::Add(TXXProperty property) {
  Properties.push_back(std::move(property));
  return Count() - 1;
}

int TXXForm::Add(std::unique_ptr<TXXComponent> component) {
  Components.push_back(std::move(component));
  return Count() - 1;
}

TXXComponent* TXXForm::FindByName(const QString& name) const {
  for (const auto& c : Components) {
    if (c->Name == name) return c.get();
  }
  return nullptr;
}

TXXComponent* TXXForm::FindByObject(const QObject* object) const {
  if (object == nullptr) return nullptr;
  for (const auto& c : Components) {
    if (c->Object.data() == object) return c.get();
  }
  return nullptr;
}

int TXXForms::Add(std::unique_ptr<TXXForm> form) {
  Forms.push_back(std::move(form));
  return Count() - 1;
}

TXXForm* TXXForms::FindByName(const QString& name) const {
  for (const auto& f : Forms) {
    if (f->Name == name) return f.get();
  }
  return nullptr;
}

TXXForm* TXXForms::FindByForm(const QWidget* form) const {
  if (form == nullptr) return nullptr;
  for (const auto& f : Forms) {
    if (f->FormKey == form) return f.get();
  }
  return nullptr;
}

TXXForms* CapturedForms() { return FormsStore().get(); }

bool CaptureProperty(QObject* object, TXXComponent& capture, const QString& propName,
                     const QString& value) {
  if (value.size() <= 3 || value.at(0) != QLatin1Char('#')) return false;
  const qsizetype colon = value.indexOf(QLatin1Char(':'));  // 0-based; the rule asks for p > 2 (1-based)
  if (colon < 2) return false;
  int id = 0;
  if (!ParseInteger(value.mid(1, colon - 1).toStdString(), id)) id = 0;
  capture.Add({propName, id});
  SetStringProperty(object, propName, value.mid(colon + 1));
  return true;
}

bool SetStringProperty(QObject* object, const QString& propName, const QString& text) {
  if (object == nullptr) return false;
  const qsizetype colon = propName.indexOf(QLatin1Char(':'));
  if (colon > 0) {
    bool ok = false;
    int index = propName.mid(colon + 1).toInt(&ok);
    return ok && SetItemText(object, propName.left(colon), index, text);
  }
  const QByteArray name = propName.toLatin1();
  if (!IsTextProperty(object, name.constData(), true)) return false;
  return object->setProperty(name.constData(), text);
}

void ApplyComponentTexts(QObject* object, const TXXComponent* capture) {
  if (object == nullptr || capture == nullptr) return;
  for (const TXXProperty& property : capture->Properties) {
    // The shell composes the main window's title itself; translation never touches it.
    if (property.TextId == TextId::NewModelCaption) continue;
    const std::string text = GetText(property.TextId);
    if (!text.empty()) SetStringProperty(object, property.PropName, QString::fromStdString(text));
  }
}

void CaptureForm(QWidget* form) {
  if (form == nullptr) return;
  TXXForms& forms = EnsureForms();
  TXXForm* record = forms.FindByForm(form);
  if (record == nullptr) {
    auto fresh = std::make_unique<TXXForm>();
    fresh->Name = form->objectName();
    fresh->Form = form;
    fresh->FormKey = form;
    fresh->FormComponent = CaptureComponent(form);
    record = fresh.get();
    forms.Add(std::move(fresh));
    QObject::connect(form, &QObject::destroyed, [](QObject* gone) { ForgetForm(gone); });
  } else {
    // Texts captured before have lost their prefixes; a new prefix (set since) is recorded too.
    auto again = CaptureComponent(form);
    for (auto& p : again->Properties) record->FormComponent->Add(std::move(p));
  }
  std::vector<QObject*> owned;
  CollectOwned(form, owned);
  for (QObject* object : owned) {
    auto capture = CaptureComponent(object);
    if (TXXComponent* earlier = record->FindByObject(object)) {
      for (auto& p : capture->Properties) earlier->Add(std::move(p));
    } else if (capture->Count() > 0) {
      record->Add(std::move(capture));
    }
  }
}

void CaptureAllForms() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->parentWidget() == nullptr || qobject_cast<QDialog*>(widget) != nullptr ||
        qobject_cast<QMainWindow*>(widget) != nullptr) {
      CaptureForm(widget);
    }
  }
}

void TranslateForm(QWidget* form) {
  if (form == nullptr || !FormsStore()) return;
  TXXForm* record = FormsStore()->FindByForm(form);
  if (record == nullptr) return;
  ApplyComponentTexts(form, record->FormComponent.get());
  for (const auto& component : record->Components) {
    if (QObject* object = component->Object.data()) ApplyComponentTexts(object, component.get());
  }
  LanguageNotifyEvent notify;
  QCoreApplication::sendEvent(form, &notify);
}

void TranslateAllForms() {
  if (!FormsStore()) return;
  std::vector<QPointer<QWidget>> forms;
  for (const auto& f : FormsStore()->Forms) forms.push_back(f->Form);
  for (const QPointer<QWidget>& form : forms) {
    if (form) TranslateForm(form.data());
  }
}

void PrepareForm(QWidget* form) {
  if (form == nullptr) return;
  form->setProperty(kFormMark, true);
  CaptureForm(form);
  if (TableForLanguage(CurrentLanguage()) == 0) return;
  // Reloaded so that a text chosen at load time follows the settings of this moment.
  ReloadCurrentLanguageTable();
  TranslateForm(form);
}

LanguageNotifyEvent::LanguageNotifyEvent() : QEvent(EventType()) {}

QEvent::Type LanguageNotifyEvent::EventType() {
  static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

QString UiText(int id) { return QString::fromStdString(GetText(id)); }

}  // namespace quorvat
