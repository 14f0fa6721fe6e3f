// The messages of a member design that cannot be done.
#include "solver/DesignMessages.h"

namespace quorvat::solver {
namespace {

// The cap on how many problems DesignProblemsError writes out one by one; any beyond it are only
// counted.
constexpr std::size_t MostListedProblems = 20;

// Member numbers are written as plain integers, so every message in both languages names a member
// the same way.
std::string Member(int member) { return std::to_string(member); }

}  // namespace

// The braces fill SolverError in its field order, Vietnamese first, then English. The station
// count is printed as given, so a member with 1 station reads "only 1 output station".
SolverError TooFewStationsProblem(int member, int stations) {
  return {"Thanh " + Member(member) + " có kiểu thiết kế nhưng chỉ có " + std::to_string(stations) +
              " mặt cắt xuất nội lực; thiết kế cần ít nhất 2 (MATCAT=3 hoặc hơn).",
          "Member " + Member(member) + " has a design definition but only " + std::to_string(stations) +
              " output station; the design needs at least 2 (MATCAT=3 or more)."};
}

// Section, depth and covers arrive as finished texts, so units and rounding are the caller's. Only
// the member number is formatted here.
SolverError NoLeverArmProblem(int member, const std::string& section, const std::string& depth,
                              const std::string& covers) {
  return {"Thanh " + Member(member) + ": khoảng cách đến tâm cốt thép " + covers +
              " không để lại cánh tay đòn trong tiết diện " + section + " cao " + depth + ".",
          "Member " + Member(member) + ": the covers " + covers + " leave no lever arm in the section " + section +
              " of depth " + depth + "."};
}

// `at` follows the member number after a comma in both languages, giving "Member 7, x = 3.000 M:
// ...". Shear and limit are spliced in unchanged.
SolverError StrutProblem(int member, const std::string& at, const std::string& shear, const std::string& limit) {
  return {"Thanh " + Member(member) + ", " + at + ": tiết diện quá nhỏ, lực cắt Q = " + shear +
              " vượt khả năng của dải bê tông chịu nén giữa các vết nứt nghiêng " + limit + ".",
          "Member " + Member(member) + ", " + at + ": the section is too small, the shear Q = " + shear +
              " exceeds the concrete strut between inclined cracks, " + limit + "."};
}

// Raised when the shear exceeds what the concrete carries but the definition gives zero legs or a
// zero diameter, so no stirrup spacing can be found.
SolverError NoStirrupsProblem(int member, const std::string& at, const std::string& shear,
                              const std::string& concreteShear) {
  return {"Thanh " + Member(member) + ", " + at + ": lực cắt Q = " + shear + " vượt " + concreteShear +
              " mà bê tông chịu được, cần cốt đai nhưng kiểu thiết kế có số nhánh hoặc đường kính đai bằng 0.",
          "Member " + Member(member) + ", " + at + ": the shear Q = " + shear + " exceeds the " + concreteShear +
              " the concrete carries; stirrups are needed but the design definition gives 0 legs or diameter."};
}

// Takes only the axial force and no limit, because the message states that no amount of steel
// suffices.
SolverError ColumnTooSmallProblem(int member, const std::string& at, const std::string& axial) {
  return {"Thanh " + Member(member) + ", " + at + ": tiết diện cột quá nhỏ, không lượng cốt thép nào chịu được N = " +
              axial + " (cột mất ổn định hoặc bị phá hoại nén).",
          "Member " + Member(member) + ", " + at + ": the column section is too small, no amount of steel carries N = " +
              axial + " (the column buckles or crushes)."};
}

// Carries no station: slenderness belongs to the member as a whole, not to one station.
SolverError TooSlenderProblem(int member, const std::string& slenderness, const std::string& limit) {
  return {"Thanh " + Member(member) + ": độ mảnh l0/i = " + slenderness + " vượt giới hạn " + limit +
              " của kiểu thiết kế.",
          "Member " + Member(member) + ": the slenderness l0/i = " + slenderness + " exceeds the limit " + limit +
              " of its design definition."};
}

// `text` is the end-fixity text as read, written between quotes so that stray spaces in it stay
// visible.
SolverError EffectiveLengthProblem(int member, const std::string& definition, const std::string& text) {
  return {"Thanh " + Member(member) + ": kiểu thiết kế cột " + definition + " có liên kết hai đầu LK=\"" + text +
              "\" không đọc được (N-N, N-K, K-K, N-TD hoặc một hệ số).",
          "Member " + Member(member) + ": the column design definition " + definition + " has the end fixity LK=\"" +
              text + "\", which is none of N-N, N-K, K-K, N-TD or a factor."};
}

// Names only the material, with no station, because the modulus is missing for the member as a
// whole.
SolverError NoModulusProblem(int member, const std::string& material) {
  return {"Thanh " + Member(member) + ": thư viện vật liệu không cho mô đun đàn hồi của " + material + ".",
          "Member " + Member(member) + ": the material library gives no elastic modulus for " + material + "."};
}

// `factors` is one text holding both factors, in and out of the plane, as the caller formats them.
SolverError SteelLengthFactorProblem(int member, const std::string& definition, const std::string& factors) {
  return {"Thanh " + Member(member) + ": kiểu thiết kế thép " + definition + " có hệ số chiều dài tính toán MUY=" +
              factors + " không dương.",
          "Member " + Member(member) + ": the steel design definition " + definition +
              " has the effective-length factors MUY=" + factors + ", which are not both positive."};
}

// Both the lost area and the section area are texts in cm2, and the message writes that unit after
// each.
SolverError SteelNetAreaProblem(int member, const std::string& definition, const std::string& lost,
                                const std::string& area) {
  return {"Thanh " + Member(member) + ": kiểu thiết kế thép " + definition + " có diện tích giảm yếu AGY=" + lost +
              " cm2, không nhỏ hơn diện tích tiết diện " + area + " cm2.",
          "Member " + Member(member) + ": the steel design definition " + definition + " loses AGY=" + lost +
              " cm2 to holes, no less than the section's area of " + area + " cm2."};
}

// Takes no member number; it concerns the steel code chosen for the run, not any one member.
SolverError UnsupportedSteelCodeError(const std::string& code) {
  return {"Chương trình không kiểm tra thanh thép theo tiêu chuẩn " + code +
              "; hãy chọn TCVN 5575-91 hoặc TCVN 338-2005 trong thiết lập thiết kế.",
          "The program does not check steel members by " + code +
              "; choose TCVN 5575-91 or TCVN 338-2005 in the design settings."};
}

// `grade` is the concrete grade name whose BS 8110 strength the library lacks.
SolverError NoBs8110ConcreteStrengthProblem(int member, const std::string& grade) {
  return {"Thanh " + Member(member) + ": thư viện vật liệu không cho cường độ nén theo BS 8110 (Cđộ Nén(BS)) của " +
              grade + ".",
          "Member " + Member(member) + ": the material library gives no BS 8110 compressive strength for grade " +
              grade + "."};
}

// `group` is the steel group whose yield limit stands in for the characteristic strength here.
SolverError NoBs8110SteelStrengthProblem(int member, const std::string& group) {
  return {"Thanh " + Member(member) + ": thư viện vật liệu không cho giới hạn chảy của nhóm thép " + group +
              ", cường độ tiêu chuẩn mà thiết kế theo BS 8110 cần.",
          "Member " + Member(member) + ": the material library gives no yield limit for the steel group " + group +
              ", the characteristic strength that the BS 8110 design needs."};
}

// Like StrutProblem, but under BS 8110, where the limit shown is the code's min(0.8 sqrt(fcu), 5
// N/mm2) b d.
SolverError Bs8110ShearLimitProblem(int member, const std::string& at, const std::string& shear, const std::string& limit) {
  return {"Thanh " + Member(member) + ", " + at + ": tiết diện quá nhỏ theo BS 8110, lực cắt V = " + shear +
              " vượt giới hạn min(0.8 sqrt(fcu), 5 N/mm2) b d = " + limit + ".",
          "Member " + Member(member) + ", " + at + ": the section is too small under BS 8110, the shear V = " + shear +
              " exceeds min(0.8 sqrt(fcu), 5 N/mm2) b d = " + limit + "."};
}

// Takes only the station, because the fault is where the compression steel lies, not a force.
SolverError Bs8110CompressionSteelProblem(int member, const std::string& at) {
  return {"Thanh " + Member(member) + ", " + at +
              ": theo BS 8110 dầm cần cốt thép chịu nén nhưng cốt thép đó nằm ở hoặc dưới trục trung hòa.",
          "Member " + Member(member) + ", " + at +
              ": under BS 8110 the beam needs compression steel, but that steel lies at or below the neutral axis."};
}

// Folds every problem into one SolverError under a fixed heading. Each problem goes on its own
// line in both languages, in the order given.
SolverError DesignProblemsError(const std::vector<SolverError>& problems) {
  SolverError out{"Không thiết kế được các thanh sau:", "The following members cannot be designed:"};
  // Stops at the smaller of the list size and MostListedProblems: 3 problems are all listed, but
  // of 25 only the first 20 are.
  for (std::size_t i = 0; i < problems.size() && i < MostListedProblems; ++i) {
    // Both languages are appended in the same pass, so line n of each text is the same problem.
    out.vietnamese += "\n" + problems[i].vietnamese;
    out.english += "\n" + problems[i].english;
  }
  // Only when some were left out: with 25 problems, `more` is "5" and the last line reads "... and
  // 5 more."
  if (problems.size() > MostListedProblems) {
    const std::string more = std::to_string(problems.size() - MostListedProblems);
    out.vietnamese += "\n... và " + more + " vấn đề khác.";
    out.english += "\n... and " + more + " more.";
  }
  // An empty list returns the heading alone.
  return out;
}

}  // namespace quorvat::solver
