// The pictures of the dialogs on the help pages.
#include "HelpPictures.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <memory>

#include "core/Bien.h"
#include "core/Language.h"
#include "core/Reporter.h"
#include "core/ResultFiles.h"
#include "core/ui/FileDialog.h"
#include "definition/ui/DesignListDialogs.h"
#include "definition/ui/MaterialListDialog.h"
#include "definition/ui/MemberAttributeDialogs.h"
#include "definition/ui/MemberInformationDialog.h"
#include "definition/ui/SectionListDialogs.h"
#include "detailing/ui/ArchAxesDialog.h"
#include "detailing/ui/AssignMemberDialog.h"
#include "detailing/ui/DetailingEditorDialog.h"
#include "detailing/ui/MemberTypeDialog.h"
#include "detailing/ui/MemberTypeListDialog.h"
#include "geometry/ui/GeometryDialogs.h"
#include "geometry/ui/SelectionDialogs.h"
#include "loads/ui/DirectCombinationDialog.h"
#include "loads/ui/FourPointLoadDialog.h"
#include "loads/ui/LoadCaseDialog.h"
#include "loads/ui/LoadGroupDialog.h"
#include "loads/ui/LoadKindDialog.h"
#include "loads/ui/SrssGroupDialog.h"
#include "reinforcement/ui/DrawingOptionsDialog.h"
#include "shell/HelpPages.h"
#include "shell/ModelChanges.h"
#include "shell/ModelEdit.h"
#include "shell/ui/AnalysisOptionsDialog.h"
#include "shell/ui/OptionsDialog.h"
#include "shell/ui/UnitsDialog.h"
#include "view/ResultReports.h"
#include "view/ui/DimensionDialog.h"
#include "view/ui/DisplayDialog.h"
#include "view/ui/RelativeEndDialog.h"
#include "view/ui/ResultChooserDialog.h"
#include "view/ui/ResultReportForm.h"
#include "view/ui/ViewRegionDialog.h"

namespace quorvat {

namespace {

// Messages a dialog might give while it is only being pictured are dropped.
class QuietReporter : public Reporter {
 public:
  void ShowMessageBox(const std::string&) override {}
  bool AskYesNo(const std::string&) override { return false; }
};

// A small portal frame with a material, a section and two load cases, so that the lists of the
// dialogs show what an engineer would see.
struct PictureModel {
  PictureModel() {
    const int first = AddNode(model, 0, 0, 0);
    const int j = model.Nodes[static_cast<std::size_t>(first)].Number;
    AddNode(model, 0, 0, 3.6);
    AddNode(model, 6, 0, 3.6);
    AddNode(model, 6, 0, 0);
    AddMember(model, j, j + 1);
    AddMember(model, j + 1, j + 2);
    AddMember(model, j + 3, j + 2);
    TVlThanh concrete;
    concrete.Name = "BT B20";
    concrete.E = 2.7e6;
    concrete.Poisson = 0.2;
    concrete.UnitWeight = 2.5;
    model.Materials.Add(concrete);
    TTDThanh section;
    section.Name = "D22X40";
    model.Sections.Add(section);
    for (TGraphLine& member : model.Members) {
      member.MaterialName = concrete.Name;
      member.SectionName = section.Name;
    }
    model.LoadCaseCount = 2;
    model.LoadCaseNames[1] = "TINHTAI";
    model.LoadCaseNames[2] = "HOATTAI";
    model.CurrentLoadCase = 1;
    model.QueriedElement = model.Members[1].Number;
    model.Members[1].Selected = 1;
  }
  Model model;
  QuietReporter reporter;
  ChangeChannel changes;
  ModelEdit edit{model, reporter, changes};
};

using MakeDialog = std::function<std::unique_ptr<QWidget>(PictureModel&)>;

struct Picture {
  const char* name;
  MakeDialog make;
};

template <typename Dialog, typename... Args>
MakeDialog Make(Args PictureModel::*... members) {
  return [=](PictureModel& m) -> std::unique_ptr<QWidget> { return std::make_unique<Dialog>((m.*members)...); };
}

const std::vector<Picture>& Pictures() {
  static const std::vector<Picture> pictures = {
      {"member-information", Make<TfrmInformation>(&PictureModel::model)},
      {"result-chooser", Make<TfrmPATai>(&PictureModel::model)},
      {"point-load", [](PictureModel& m) { return std::unique_ptr<QWidget>(new TfrmTTTT(m.model, m.edit)); }},
      {"trapezoidal-load", [](PictureModel& m) { return std::unique_ptr<QWidget>(new TfrmTTHT(m.model, m.edit)); }},
      {"srss-wind",
       [](PictureModel& m) {
         return std::unique_ptr<QWidget>(new TfrmSlGioSRSS(m.model.SrssWindGroups, {}, m.edit));
       }},
      {"units", [](PictureModel&) { return std::unique_ptr<QWidget>(new TfrmDonvi); }},
      {"analysis-options", Make<TfrmLuachon>(&PictureModel::model)},
      {"open-file", [](PictureModel&) { return std::unique_ptr<QWidget>(new TfmOpen); }},
      {"view-region", Make<TfrmView>(&PictureModel::model)},
      {"drawing-options", Make<TfrmNetVe>(&PictureModel::model)},
      {"select-joints-plane", Make<TfrmChonNxy>(&PictureModel::edit, &PictureModel::reporter)},
      {"select-joints-name", Make<TfrmChonN>(&PictureModel::edit, &PictureModel::reporter)},
      {"select-frames-plane", Make<TfrmChonTxy>(&PictureModel::edit, &PictureModel::reporter)},
      {"select-frames-section", Make<TfrmChonTtd>(&PictureModel::model)},
      {"select-frames-name", Make<TfrmChonT>(&PictureModel::edit, &PictureModel::reporter)},
      {"dimension", [](PictureModel&) { return std::unique_ptr<QWidget>(new TfrmDim); }},
      {"relative-end", [](PictureModel&) { return std::unique_ptr<QWidget>(new TfrmNhapPT); }},
      {"copy-frames", Make<TfrmCopyPT>(&PictureModel::edit, &PictureModel::reporter)},
      {"move-joints", Make<TfrmMoveNut>(&PictureModel::edit, &PictureModel::reporter)},
      {"divide-frames", Make<TFrmChiaPT>(&PictureModel::edit, &PictureModel::reporter)},
      {"material-list", Make<TfrmDnVL>(&PictureModel::model)},
      {"rigid-zone", Make<TfrmLKCung>(&PictureModel::model, &PictureModel::edit)},
      {"section-list", Make<TfrmDnTD>(&PictureModel::model)},
      {"load-cases", [](PictureModel& m) { return std::unique_ptr<QWidget>(new TfrmTHTai(m.model, {})); }},
      {"load-kinds", Make<TfrmSlTentai>(&PictureModel::model, &PictureModel::edit)},
      {"load-groups", Make<TfrmSlNhomtai>(&PictureModel::model)},
      {"direct-combinations", Make<TfrmSlTohop>(&PictureModel::model)},
      {"concrete-design-list",
       [](PictureModel& m) { return std::unique_ptr<QWidget>(CreateConcreteDesignList(m.model, nullptr)); }},
      {"options", Make<TfrmCauhinh>(&PictureModel::model)},
      {"report-joints",
       [](PictureModel& m) {
         return std::unique_ptr<QWidget>(new TfrmResultReport(JointLines(m.model, JointReportDisplacements, {})));
       }},
      {"report-frame-forces",
       [](PictureModel& m) { return std::unique_ptr<QWidget>(new TfrmResultReport(MemberForceLines(m.model, {}))); }},
      {"report-frame-design",
       [](PictureModel& m) {
         return std::unique_ptr<QWidget>(new TfrmResultReport(DesignLines(m.model, DesignReportBeam, {})));
       }},
      {"arch-axes", Make<TfrmTrucKT>(&PictureModel::model)},
      {"member-types", [](PictureModel& m) { return std::unique_ptr<QWidget>(CreateMemberTypeList(m.model, nullptr)); }},
      {"member-type", [](PictureModel& m) { return std::unique_ptr<QWidget>(new TfrmCkBTCT(m.model, 1, 0)); }},
      {"assign-member", Make<TfrmGanCK>(&PictureModel::model)},
      {"detailing-editor", Make<TfrmSuaBV>(&PictureModel::model, &PictureModel::reporter)},
      {"display", Make<TfrmThamSo>(&PictureModel::model)},
  };
  return pictures;
}

}  // namespace

std::vector<std::string> HelpPictureNames() {
  std::vector<std::string> names;
  for (const Picture& p : Pictures()) names.emplace_back(p.name);
  return names;
}

std::vector<std::string> WriteHelpPictures(const std::string& helpFolder) {
  std::vector<std::string> failed;
  const int languageBefore = CurrentLanguage();
  for (int language : {LanguageVietnamese, LanguageEnglish}) {
    SwitchLanguage(language);
    const QString folder =
        QDir(QFile::decodeName(QByteArray::fromStdString(helpFolder)))
            .filePath(QString::fromStdString(HelpLanguageFolder(language)) + QStringLiteral("/pictures"));
    QDir().mkpath(folder);
    for (const Picture& p : Pictures()) {
      PictureModel model;
      std::unique_ptr<QWidget> dialog = p.make(model);
      dialog->show();
      QApplication::processEvents();
      const QString file = QDir(folder).filePath(QString::fromLatin1(p.name) + QStringLiteral(".png"));
      if (!dialog->grab().save(file, "PNG")) failed.push_back(p.name);
      dialog->hide();
    }
  }
  SwitchLanguage(languageBefore);
  return failed;
}

}  // namespace quorvat
