// The pictures of the dialogs on the help pages.
#include "HelpPictures.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileSystemModel>
#include <QListView>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <memory>

#include "core/Bien.h"
#include "core/Language.h"
#include "core/Paths.h"
#include "core/Reporter.h"
#include "core/ResultFiles.h"
#include "core/SolverExchange.h"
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
#include "modelfile/DetailingSideFiles.h"
#include "modelfile/ModelFile.h"
#include "reinforcement/ArrangementRun.h"
#include "reinforcement/ui/DrawingOptionsDialog.h"
#include "shell/FileCommands.h"
#include "shell/HelpPages.h"
#include "shell/ModelChanges.h"
#include "shell/ModelEdit.h"
#include "shell/ui/AnalysisOptionsDialog.h"
#include "shell/ui/FileCommandsUi.h"
#include "shell/ui/OptionsDialog.h"
#include "shell/ui/UnitsDialog.h"
#include "view/ResultReports.h"
#include "view/ui/DimensionDialog.h"
#include "view/ui/DisplayDialog.h"
#include "view/ui/RelativeEndDialog.h"
#include "view/ui/ResultChooserDialog.h"
#include "view/ui/ResultReportForm.h"
#include "view/ui/ViewRegionDialog.h"
#include "solver/AnalysisRun.h"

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
  // The working copy the property lists show.
  PropertyTableCopy work;
  const HelpPictureSamples* samples = nullptr;
};

// The building of the samples whose detailing the editor's picture shows.
constexpr const char* BuildingSample = "NHA3TANG";
// The folder the samples are copied into.
constexpr const char* SamplesFolderName = "quorvat-samples";
// How long the Open dialog's list may take to read its folder.
constexpr int FolderReadMilliseconds = 5000;

// The Open command's own dialog in the samples' folder, its list read.
std::unique_ptr<QWidget> OpenDialogInSamples(const HelpPictureSamples& samples) {
  auto dialog = std::make_unique<TfmOpen>();
  ApplyFileDialogOptions(*dialog, FileDialogOptionsOf(OpenModelChoice()));
  dialog->SetFolder(samples.Folder());
  auto* list = dialog->findChild<QListView*>(QStringLiteral("flFileList"));
  auto* files = list != nullptr ? qobject_cast<QFileSystemModel*>(list->model()) : nullptr;
  QElapsedTimer waited;
  waited.start();
  while (files != nullptr && files->rowCount(list->rootIndex()) == 0 && waited.elapsed() < FolderReadMilliseconds) {
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  return dialog;
}

// The detailing editor on the arranged building, its first member shown.
std::unique_ptr<QWidget> EditorOnBuilding(PictureModel& m) {
  if (m.samples != nullptr && m.samples->Building()) {
    m.model = *m.samples->Building();
    m.model.EditedDetailingMembers = m.model.DetailingMembers;
  }
  return std::make_unique<TfrmSuaBV>(m.model, m.reporter);
}

// A result report on the analysed building, every member and joint taking part, of its first load
// case; on the small frame (which has no results) when the building failed.
template <typename MakeReport>
std::unique_ptr<QWidget> ReportOnBuilding(PictureModel& m, const MakeReport& report) {
  if (m.samples != nullptr && m.samples->Building()) {
    m.model = *m.samples->Building();
    m.model.CurrentLoadCase = 1;
    m.model.QueriedElement = 0;
    const std::size_t view = ActiveViewSlot(m.model);
    for (TGraphLine& member : m.model.Members) member.Selected = member.Visible[view] = 1;
    for (TGraphNode& joint : m.model.Nodes) joint.Selected = joint.Visible[view] = 1;
  }
  return std::make_unique<TfrmResultReport>(report(m.model, m.reporter));
}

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
      {"open-file", [](PictureModel& m) { return OpenDialogInSamples(*m.samples); }},
      {"view-region", Make<TfrmView>(&PictureModel::model, &PictureModel::edit)},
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
      {"material-list", Make<TfrmDnVL>(&PictureModel::model, &PictureModel::work)},
      {"rigid-zone", Make<TfrmLKCung>(&PictureModel::model, &PictureModel::edit)},
      {"section-list", Make<TfrmDnTD>(&PictureModel::model, &PictureModel::work)},
      {"load-cases", [](PictureModel& m) { return std::unique_ptr<QWidget>(new TfrmTHTai(m.model, {})); }},
      {"load-kinds", Make<TfrmSlTentai>(&PictureModel::model, &PictureModel::edit)},
      {"load-groups", Make<TfrmSlNhomtai>(&PictureModel::model)},
      {"direct-combinations", Make<TfrmSlTohop>(&PictureModel::model)},
      {"concrete-design-list",
       [](PictureModel& m) { return std::unique_ptr<QWidget>(CreateConcreteDesignList(m.model, m.work, nullptr)); }},
      {"options", Make<TfrmCauhinh>(&PictureModel::model)},
      {"report-joints",
       [](PictureModel& m) {
         return ReportOnBuilding(m, [](const Model& model, Reporter& reporter) {
           return InCTNut(model, JointReportDisplacements, reporter);
         });
       }},
      {"report-frame-forces", [](PictureModel& m) { return ReportOnBuilding(m, InnoilucThanh); }},
      {"report-frame-design",
       [](PictureModel& m) {
         return ReportOnBuilding(
             m, [](const Model& model, Reporter& reporter) { return InTKThanh(model, DesignReportBeam, reporter); });
       }},
      {"arch-axes", Make<TfrmTrucKT>(&PictureModel::model)},
      {"member-types", [](PictureModel& m) { return std::unique_ptr<QWidget>(CreateMemberTypeList(m.model.MemberTypes, nullptr)); }},
      {"member-type", [](PictureModel& m) { return std::unique_ptr<QWidget>(new TfrmCkBTCT(m.model.MemberTypes, 1, 0)); }},
      {"assign-member", Make<TfrmGanCK>(&PictureModel::model)},
      {"detailing-editor", EditorOnBuilding},
      {"display", Make<TfrmThamSo>(&PictureModel::model, &PictureModel::edit)},
  };
  return pictures;
}

}  // namespace

std::vector<std::string> HelpPictureNames() {
  std::vector<std::string> names;
  for (const Picture& p : Pictures()) names.emplace_back(p.name);
  return names;
}

HelpPictureSamples::HelpPictureSamples(const std::string& samplesFolder) {
  const QDir source(QFile::decodeName(QByteArray::fromStdString(samplesFolder)));
  folder_ = QDir(temp_.path()).filePath(QString::fromLatin1(SamplesFolderName));
  if (!temp_.isValid() || !QDir().mkpath(folder_)) {
    failure_ = "no folder for the samples";
    return;
  }
  for (const QString& name : source.entryList(QDir::Files)) QFile::copy(source.filePath(name), QDir(folder_).filePath(name));

  // The building: read as Open reads it, analysed, its steel arranged.
  QuietReporter quiet;
  Model building;
  ResetModel(building);
  building.WorkFolder = ResolveWorkFolder();
  building.ProgramFolder = ResolveProgramFolder();
  const std::string path =
      QFile::encodeName(QDir(folder_).filePath(QString::fromLatin1(BuildingSample) + QStringLiteral(".QVM"))).toStdString();
  building.ModelFileName = path;
  building.ModelBaseName = BaseName(path);
  if (!ReadModelFile(building, quiet) || !ReadDetailingSideFiles(building, building.ModelBaseName, quiet)) {
    failure_ = "the building could not be read";
    return;
  }
  if (!WriteSysFile(building.WorkFolder, path) || solver::RunAnalysis(building.WorkFolder, quiet) != 0) {
    failure_ = "the building could not be analysed";
    return;
  }
  if (ArrangeReinforcement(building, quiet) == 0) {
    failure_ = "the building's steel could not be arranged";
    return;
  }
  building_ = std::move(building);
}

std::shared_ptr<QWidget> MakeHelpPictureDialog(const std::string& name, const HelpPictureSamples& samples) {
  for (const Picture& p : Pictures()) {
    if (name != p.name) continue;
    // The dialog keeps references into its model: the model lives until the dialog is gone.
    auto model = std::make_shared<PictureModel>();
    model->samples = &samples;
    return std::shared_ptr<QWidget>(p.make(*model).release(), [model](QWidget* dialog) { delete dialog; });
  }
  return nullptr;
}

std::vector<std::string> WriteHelpPictures(const std::string& helpFolder, const std::string& samplesFolder) {
  std::vector<std::string> failed;
  const HelpPictureSamples samples(samplesFolder);
  if (!samples.Building()) failed.push_back(samples.Failure());
  const int languageBefore = CurrentLanguage();
  for (int language : {LanguageVietnamese, LanguageEnglish}) {
    SwitchLanguage(language);
    const QString folder =
        QDir(QFile::decodeName(QByteArray::fromStdString(helpFolder)))
            .filePath(QString::fromStdString(HelpLanguageFolder(language)) + QStringLiteral("/pictures"));
    QDir().mkpath(folder);
    for (const Picture& p : Pictures()) {
      const std::shared_ptr<QWidget> dialog = MakeHelpPictureDialog(p.name, samples);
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
