// The menu bars and toolbars of the main window as tables.
#include "shell/MenuTables.h"

#include "core/TextIds.h"
#include "core/ViewGeometry.h"
#include "shell/ShellTexts.h"

#include <set>

namespace quorvat {

namespace {

constexpr unsigned M = kSubmenu;
constexpr unsigned S = kSeparator;
constexpr unsigned C = kCheckable;

// Model mode: building and editing the model.
constexpr MenuItemSpec kModelMenuBar[] = {
    {0, "MnTep", "#500:File", nullptr, nullptr, M},
    {1, "FileNewItem", "#502:New", "FileNewItemClick", nullptr, 0},
    {1, "FileOpenItem", "#504:Open", "FileOpenItemClick", "Ctrl+O", 0},
    {1, "FileSaveItem", "#506:Save", "FileSaveItemClick", "Ctrl+S", 0},
    {1, "FileSaveAsItem", "#508:Save As...", "FileSaveAsItemClick", nullptr, 0},
    {1, "MnSuatep", "#510:Modify", "MnSuatepClick", nullptr, 0},
    {1, nullptr, nullptr, nullptr, nullptr, S},
    {1, "MnNhapSL", "#511:Import from...", nullptr, nullptr, M},
    {2, "mnNSLGRDB", "#513:GR/Dam Special", "mnNSLGRDBClick", nullptr, 0},
    {2, "mnNSLGRTT", "#515:GR/Dam continuos", "mnNSLGRTTClick", nullptr, 0},
    {2, "GRX981", "#517:GRX98", "GRX981Click", nullptr, 0},
    {2, "mnNSLDXF", "#518:File *.DXF", "mnNSLDXFClick", nullptr, 0},
    {1, "Ins1", "#519:Print to", nullptr, nullptr, M},
    {2, "Ramyin1", "#520:Printer", "RamayInClick", nullptr, 0},
    {2, "Ratptinbmp1", "#521:Bitmap file *.bmp", "RabmpClick", nullptr, 0},
    {2, "Ratptindxf1", "#522:DXF File *.dxf", "RadxfClick", nullptr, 0},
    {1, "MRUSeparator", nullptr, nullptr, nullptr, S},
    {1, "FileExitItem", "#523:Exit", "FileExit1Execute", nullptr, 0},

    {0, "MnXem", "#525:View", nullptr, nullptr, M},
    {1, "MnKhonggian", "#527:3D", "BtZoom3DClick", nullptr, 0},
    {1, "MnMpXY", "#529:XY Plane", "BtZoomXYClick", nullptr, 0},
    {1, "MnMpXZ", "#531:XZ Plane", "BtZoomXZClick", nullptr, 0},
    {1, "MnMpYZ", "#533:YZ Plane", "BtZoomYZClick", nullptr, 0},
    {1, "VungNhin", "#535:Set Limits...", "VungNhinClick", "Ctrl+V", 0},
    {1, "MnXemToanbo", "#537:Zoom All", "MnXemToanboClick", "Ctrl+A", 0},
    {1, "Mphng3D1", nullptr, "Mphng3D1Click", nullptr, 0, TextId::MotionSimulationMenu},

    {0, "MnSodo", "#540:Geometry", "MnSodoClick", nullptr, M},
    {1, "MnThuvienKC", "#541:Library", "MnThuvienKCClick", nullptr, 0},
    {1, "MnHeluoi", "#542:Grids", "MnHeluoiClick", nullptr, 0},
    {1, "MnDim", "#544:Dimension", "MnDimClick", "Ctrl+D", 0},
    {1, nullptr, nullptr, nullptr, nullptr, S},
    {1, "MnAddPTThanh", "#545:Add Frame Element", "MnAddPTThanhClick", nullptr, 0},
    {1, "MnAddPTTam", "#1239:Add plate", "MnAddPTTamClick", nullptr, 0},
    {1, "MnXoaPTThanh", "#547:Delete Frame Element", "MnXoaPTThanhClick", nullptr, 0},
    {1, "MnCopyThanh", "#548:Copy Frames", "MnCopyThanhClick", nullptr, 0},
    {1, "MnChiaThanh", "#549:Divide Frames", nullptr, nullptr, M},
    {2, "MnChiaThanh1", "#688:Divide Frames", "MnChiaThanhClick", nullptr, 0},
    {2, "MnChiaThanh2", "#689:Break at Intersections", "MnChiaThanh2Click", nullptr, 0},
    {1, "MnGopPT", "#550:Join Frames", "MnGopPTClick", nullptr, 0},
    {1, "MnMoveNut", "#551:Move Joint", "MnMoveNutClick", nullptr, 0},
    {1, "MnSapXepLai", "#685:Change Labels", nullptr, nullptr, M},
    {2, "MnSapXepNut", "#686:Joints", "MnSapXepNutClick", nullptr, 0},
    {2, "MnSapXepThanh", "#687:Frames", "MnSapXepThanhClick", nullptr, 0},
    {1, nullptr, nullptr, nullptr, nullptr, S},
    {1, "MnCSngam", "#552:Fixed Depth", "MnCSngamClick", nullptr, 0},

    {0, "MnChon", "#553:Select", "MnChonClick", nullptr, M},
    {1, "MnChonNut", "#555:Joints", nullptr, nullptr, M},
    {2, "MnChonnutDiem", "#557:Pointer/Window", "MnChonnutDiemClick", nullptr, 0},
    {2, "MnChonnutMP", "#558:Plane", "MnChonnutMPClick", nullptr, 0},
    {2, "MnChonnutTen", "#560:Name", "MnChonnutTenClick", nullptr, 0},
    {1, "MnChonPTThanh", "#561:Frames", nullptr, nullptr, M},
    {2, "MnChonPTThanhDiem", "#563:Pointer/Window", "MnChonPTThanhDiemClick", nullptr, 0},
    {2, "MnChonPTThanhMP", "#564:Plane", "MnChonPTThanhMPClick", nullptr, 0},
    {2, "MnChonPTThanhX", "#565:Parallel to X-Axis", "MnChonPTThanhXClick", "Ctrl+X", 0},
    {2, "MnChonPTThanhY", "#566:Parallel to Y-Axis", "MnChonPTThanhYClick", "Ctrl+Y", 0},
    {2, "MnChonPTThanhZ", "#567:Parallel to Z-Axis", "MnChonPTThanhZClick", "Ctrl+Z", 0},
    {2, "MnChonPTThanhTietdien", "#568:Frame Sections", "MnChonPTThanhTietdienClick", nullptr, 0},
    {2, "MnChonPTThanhTen", "#569:Name", "MnChonPTThanhTenClick", nullptr, 0},
    {1, "MnChonPTTam", "#739:Plate", nullptr, nullptr, M},
    {2, "MnChonPTTamDiem", "#741:Pointer/Window", "MnChonPTTamDiemClick", nullptr, 0},
    {1, "AllNut", "#570:All Joints", "AllNutClick", "Ctrl+N", 0},
    {1, "AllThanh", "#572:All Frames", "AllThanhClick", "Ctrl+T", 0},
    {1, "MnSelectPre", "#574:Previous Selection", "MnSelectPreClick", "Ctrl+P", 0},
    {1, "UnSelect", "#575:Unselect", "UnSelectClick", "Ctrl+H", 0},

    {0, "MnVatlieu", "#577:Material", "MnVatlieuClick", nullptr, M},
    {1, "MnDNVLieu", "#579:Material Define", "MnDNVLieuClick", nullptr, 0},
    {1, "MnVLthanh", "#581:Assign Material", "MnVLthanhClick", nullptr, 0},
    {1, "MnXoaVLthanh", "#583:Erase Material", "MnXoaVLthanhClick", nullptr, 0},
    {1, nullptr, nullptr, nullptr, nullptr, S},
    {1, "N690Xovtliuthanh1", "#690:material library", "N690Xovtliuthanh1Click", nullptr, 0},

    {0, "MnTietdien", "#585:Sections", "MnTietdienClick", nullptr, M},
    {1, "MnDNTDienThanh", "#587:Sections Define", "MnDNTDienThanhClick", nullptr, 0},
    {1, "MnTDThanh", "#589:Assign Sections", "MnTDThanhClick", nullptr, 0},
    {1, "MnXoaTDThanh", "#591:Erase Sections", "MnXoaTDThanhClick", nullptr, 0},
    {1, nullptr, nullptr, nullptr, nullptr, S},
    {1, "MnDNTDienTam", nullptr, "MnDNTDienTamClick", nullptr, 0, TextId::PlateSectionsDefineMenu},
    {1, "MnTDTam", nullptr, "MnTDTamClick", nullptr, 0, TextId::PlateSectionsAssignMenu},
    {1, "MnXoaTDTam", nullptr, "MnXoaTDTamClick", nullptr, 0, TextId::PlateSectionsEraseMenu},

    {0, "MnDKBien", "#593:Support", "MnDKBienClick", nullptr, M},
    {1, "MnBienNutC", "#595:Restraints", "MnBienNutCClick", nullptr, 0},
    {1, "MnBienNutDH", "#596:Springs", "MnBienNutDHClick", nullptr, 0},

    {0, "MnPTdacbiet", "#597:Special", "MnPTdacbietClick", nullptr, M},
    {1, "MnThanhDan", "#599:Truss Frame", "MnThanhDanClick", nullptr, 0},
    {1, "MnThanhKeo", "#600:Tension Frame", "MnThanhKeoClick", nullptr, 0},
    {1, "MnThanhNen", "#601:Compression Frame", "MnThanhNenClick", nullptr, 0},
    {1, "MnThanhCung", "#602:Frame Rigid Zone", "MnThanhCungClick", nullptr, 0},
    {1, "MnGPLK", "#603:Frame Release", "MnGPLKClick", nullptr, 0},
    {1, "MnTrucDP", "#604:Local Axes", "MnTrucDPClick", nullptr, 0},
    {1, "MnMCThanh", "#605:Frame Section", "MnMCThanhClick", nullptr, 0},
    {1, "MnXoaThanhDB", "#606:Erase Special frame", "MnXoaThanhDBClick", nullptr, 0},

    {0, "MnTaitrong", "#607:Load", "MnTaitrongClick", nullptr, M},
    {1, "MnTruonghoptai", "#609:Static Load Cases", "MnTruonghoptaiClick", nullptr, 0},
    {1, "MnDNTai", "#611:Load Define", nullptr, nullptr, M},
    {2, "MnDNTaiGio", "#613:Wind", "MnDNTaiGioClick", nullptr, 0},
    {1, "MnTTThanh", "#614:Frame Static Loads", "MnTTThanhClick", nullptr, M},
    {2, "MnTTTLBT", "#616:Concrete Weight", "MnTTTLBTClick", nullptr, 0},
    {2, "MnTTTT", "#617:Point Loads", "MnTTTTClick", nullptr, 0},
    {2, "MnTTPBD", "#618:Uniform Loads", "MnTTPBDClick", nullptr, 0},
    {2, "MnTTHT", "#619:Trapezoidal Span Loads", "MnTTHTClick", nullptr, 0},
    {1, "MnTTNut", "#621:Joint load", nullptr, nullptr, M},
    {2, "MnTTNut_Luc", "#622:Concentrate Force", "MnTTNut_LucClick", nullptr, 0},
    {2, "MnTTNut_CV", "#624:Support Displacement", "MnTTNut_CVClick", nullptr, 0},
    {1, "MnTudongdonTai", "#625:Automatically transmit Load", nullptr, nullptr, M},
    {2, "MnTTGio", "#620:Wind load", "MnTTGioClick", nullptr, 0},
    {2, "MnDonTaisan", "#626:Floor", "MnDonTaisanClick", nullptr, 0},
    {1, "MnTohop", "#627:Load Combinations", "MnTohopClick", nullptr, M},
    {2, "MnTenTHT", "#629:Names of Load", "MnTenTHTClick", nullptr, C},
    {2, "MnNhomTHT", "#630:Groups of Load", "MnNhomTHTClick", nullptr, C},
    {2, "MnNhapTHT", "#631:Direct Comboes", "MnNhapTHTClick", nullptr, C},

    {0, "MnThietke", "#632:Design", "MnThietkeClick", nullptr, M},
    {1, "MnBeTong", "#634:Concrete", nullptr, nullptr, M},
    {2, "MnTieuchuanBT", "#635:Design Code", "MnTieuchuanBTClick", nullptr, M},
    {3, "MnTCVN5574", "#636:TCVN 5574-91", "MnTCVN5574Click", nullptr, C},
    {3, "Mn5574BS", "#637:TCVN 5574-91 + BS 8110", "Mn5574BSClick", nullptr, C},
    {3, "mn356_2005", "TCVN 356-2005", "mn356_2005Click", nullptr, C},
    {3, "mn356BS", "TCVN 356-2005 + BS 8110", "mn356BSClick", nullptr, C},
    {2, "MnDnTKBeTong", "#638:Design Define", "MnDnTKBeTongClick", nullptr, 0},
    {2, "MnTKThanh", "#639:Assign Frame Design", "MnTKThanhClick", nullptr, 0},
    {1, "MnThepTK", "#640:Steel", nullptr, nullptr, M},
    {2, "MnTieuchuanThep", "#641:Design Code", "MnTieuchuanThepClick", nullptr, M},
    {3, "MnTCVN5575", "#642:TCVN 5575-91", "MnTCVN5575Click", nullptr, C},
    {3, "MnAISCASD", "#643:AISC - ASD", "MnAISCASDClick", nullptr, C | kDisabled},
    {3, "MnAISCLRFD", "#644:AISC - LRFD", nullptr, nullptr, C | kDisabled},
    {3, "MN338_2005", "&TCVN 338-2005", "MN338_2005Click", nullptr, C},
    {2, "MnDnTKThep", "#645:Design Define", "MnDnTKThepClick", nullptr, 0},
    {2, "MnTKThanh1", "#646:Assign Design", "MnTKThanh1Click", nullptr, 0},
    {1, "MnXoaTKThanh", "#647:Erase Design", "MnXoaTKThanhClick", nullptr, 0},

    {0, "MnPhanTich", "#648:Analyze", nullptr, nullptr, M},
    {1, "MnLuachonRun", "#650:Select Option", "MnLuachonRunClick", nullptr, 0},
    {1, "MnTinh", "#651:Run", "MnTinhtoanClick", nullptr, 0},

    {0, "MnKetqua", "#652:Result", nullptr, nullptr, M},
    {1, "MnKQNoiluc", "#654:Internal Forces", "MnKQNoilucClick", nullptr, 0},
    {1, "MnKQBanve", nullptr, "MnKQBanveClick", nullptr, 0, TextId::DrawingSheetsMenu},
    {1, "MnPelvor", "#655:Drawing", "MnPelvorClick", nullptr, 0},

    {0, "MnLuachon", "#656:Options", nullptr, nullptr, M},
    {1, "MnCuaso", "#658:Window", nullptr, nullptr, M},
    {2, "MnMotCuaso", "#660:One window", "Bt1CuasoClick", nullptr, 0},
    {2, "MnHaiCuaso", "#662:Two Windows", "Bt2CuasoClick", nullptr, 0},
    {2, "MnSapxepCuaso", "#664:Arranges the Windows", nullptr, nullptr, M},
    {3, "MnCascade", "#666:Cascade", "CascadeClick", nullptr, 0},
    {3, "MnTileHorz", "#668:Tile Horizontally", "TileHorizontallyClick", nullptr, 0},
    {3, "MnTileVert", "#669:Tile Vertically", "TileVerticallyClick", nullptr, 0},
    {1, "MnThamso", "#671:Display", "BtThamsoClick", nullptr, 0},
    {1, "MnMausac", "#673:Colors", "BtCauhinhClick", nullptr, 0},
    {1, "MnNgonngu", "#675:Languages", nullptr, nullptr, M},
    {2, "MnVietNam", "#677:Vietnamese", "MnVietNamClick", nullptr, C},
    {2, "MnAnh", "#679:English", "MnAnhClick", nullptr, C},

    {0, "MnTrogiup", "#681:Help", nullptr, nullptr, M},
    {1, "MnHelpContents", "#683:Help Contents", "helpClick", "F1", 0},
    {1, "MnAbout", "#684:About", "aboutClick", nullptr, 0},
};

// Results mode: diagrams, details and reports of the solver's results.
constexpr MenuItemSpec kResultsMenuBar[] = {
    {0, "Tep2", "#700:File", nullptr, nullptr, M},
    {1, "InSodo", "#702:Print", nullptr, nullptr, M},
    {2, "RamayIn", "#703:Printer", "RamayInClick", nullptr, 0},
    {2, "Rabmp", "#704:Bitmap file *.bmp", "RabmpClick", nullptr, 0},
    {2, "Radxf", "#705:DXF file *.dxf", "RadxfClick", nullptr, 0},
    {1, "MnKQBanve2", nullptr, "MnKQBanveClick", nullptr, 0, TextId::DrawingSheetsMenu},
    {1, nullptr, nullptr, nullptr, nullptr, S},
    {1, "MnReturn", "#706:Return", "MnReturnClick", nullptr, 0},

    {0, "Xem2", "#708:View", nullptr, nullptr, M},
    {1, "Khnggian1", "#710:3D", "BtZoom3DClick", nullptr, 0},
    {1, "MtphngXY1", "#712:XY Plane", "BtZoomXYClick", nullptr, 0},
    {1, "MtphngXZ1", "#714:XZ Plane", "BtZoomXZClick", nullptr, 0},
    {1, "MtphngYZ1", "#716:YZ Plane", "BtZoomYZClick", nullptr, 0},
    {1, "Theovng1", "#718:Set Limits", "VungNhinClick", "Ctrl+V", 0},
    {1, "Tonb1", "#720:Zoom All", "MnXemToanboClick", "Ctrl+A", 0},

    {0, "Chn1", "#722:Select", "MnChonClick", nullptr, M},
    {1, "Chnnut1", "#724:Joints", nullptr, nullptr, M},
    {2, "Theoimcas3", "#726:Pointer/Window", "MnChonnutDiemClick", nullptr, 0},
    {2, "Theomtphng3", "#727:Plane", "MnChonnutMPClick", nullptr, 0},
    {2, "Theotn3", "#729:Name", "MnChonnutTenClick", nullptr, 0},
    {1, "Chnphnttthanh1", "#730:Frame", nullptr, nullptr, M},
    {2, "Theoimcas2", "#732:Pointer/Window", "MnChonPTThanhDiemClick", nullptr, 0},
    {2, "Theomtphng2", "#733:Plane", "MnChonPTThanhMPClick", nullptr, 0},
    {2, "SongsongtrcX1", "#734:Parallel to X-Axis", "MnChonPTThanhXClick", nullptr, 0},
    {2, "SongsongtrcY1", "#735:Parallel to Y-Axis", "MnChonPTThanhYClick", nullptr, 0},
    {2, "SongsongtrcZ1", "#736:Parallel to Z-Axis", "MnChonPTThanhZClick", nullptr, 0},
    {2, "Theotitdin1", "#737:Frame Sections", "MnChonPTThanhTietdienClick", nullptr, 0},
    {2, "Theotn2", "#738:Name", "MnChonPTThanhTenClick", nullptr, 0},
    {1, "Chnphnttm1", "#739:Plate", nullptr, nullptr, M},
    {2, "Theoimcas1", "#741:Pointer/Window", "MnChonPTTamDiemClick", nullptr, 0},
    {2, "Theomtphng1", "#742:Plane", nullptr, nullptr, 0},
    {2, "Theochiudy1", "#743:Thickness", nullptr, nullptr, 0},
    {2, "Theotn1", "#744:Name", nullptr, nullptr, 0},
    {1, "Chnttcccnt1", "#745:All Joints", "AllNutClick", "Ctrl+N", 0},
    {1, "Chnttcccthanh1", "#747:All Frame", "AllThanhClick", "Ctrl+T", 0},
    {1, "Chnitngvachn1", "#749:Previous Selection", "MnSelectPreClick", "Ctrl+C", 0},
    {1, "Hucclachn1", "#750:Unselect", "UnSelectClick", "Ctrl+H", 0},

    {0, "Bieudo1", "#752:Diagram", "Bieudo1Click", nullptr, M},
    {1, "mnSodoKC", "#753:Diagram", "BtsodoClick", "F3", 0},
    {1, "mnBdTai", "#767:Loads", "btBdTaiClick", "F4", 0},
    {1, "mnBdNut", "#755:Joints", nullptr, nullptr, M},
    {2, "mnBdChuyenvi", "#756:Displacement", "btBdChuyenViClick", "F5", 0},
    {2, "mnBdPhanluc", "#757:Reaction", "btbdPhanLucClick", nullptr, 0},
    {1, "mnBdThanh", "#758:Frame", nullptr, nullptr, M},
    {2, "mnBdNoiluc", "#759:Internal Forces", "btBdNLThanhClick", "F6", 0},
    {2, "mnBdTKDam", "#761:Beam Design", "btBdtkDamClick", nullptr, 0},
    {2, "mnBdTKCot", "#763:Column Design", nullptr, nullptr, M},
    {3, "mnBdTKCotM33", "N-M33", "btBdtkCotClick", nullptr, 0},
    {3, "mnBdTKCotM22", "N-M22", "mnBdTKCotM22Click", nullptr, 0},
    {2, "mnBdKTDan", "#765:Truss Check", "btBdtkDanClick", nullptr, 0},

    {0, "Chitiet1", "#768:Details", "Chitiet1Click", nullptr, M},
    {1, "ctNut", "#769:Joints", nullptr, nullptr, M},
    {2, "ctChuyenvi", "#771:Displacement", "ctChuyenviClick", nullptr, 0},
    {2, "ctPhanluc", "#773:Reaction", "ctPhanlucClick", nullptr, 0},
    {1, "ctThanh", "#775:Frames", nullptr, nullptr, M},
    {2, "ctNoiluc", "#777:Internal Forces", "ctNoilucClick", nullptr, 0},
    {2, "ctTKDam", "#778:Beam Design", "ctTKDamClick", nullptr, 0},
    {2, "ctTKCot", "#780:Column Design", nullptr, nullptr, M},
    {3, "ctTKCotM33", "N-M33", "ctTKCotM33Click", nullptr, 0},
    {3, "ctTKCotM22", "N-M22", "ctTKCotM22Click", nullptr, 0},

    {0, "Baocao1", "#781:Report", "Baocao1Click", nullptr, M},
    {1, "bcNut", "#782:Joints", nullptr, nullptr, M},
    {2, "bcChuyenvi", "#783:Diplacement", "bcChuyenviClick", nullptr, 0},
    {2, "bcPhanluc", "#784:Reaction", "bcPhanlucClick", nullptr, 0},
    {1, "bcThanh", "#785:Frames", nullptr, nullptr, M},
    {2, "bcNoiluc", "#786:Internal Force", "bcNoilucClick", nullptr, 0},
    {2, "bcNoilucTH", "#787:Combination Internal Force", "bcNoilucTHClick", nullptr, 0},
    {2, "bcTKDam", "#789:Beam Design", "bcTKDamClick", nullptr, 0},
    {2, "bcTKCot", "#791:Column Design", nullptr, nullptr, M},
    {3, "bcTKCotM33", "N-M33", "bcTKCotM33Click", nullptr, 0},
    {3, "bcTKCotM22", "N-M22", "bcTKCotM22Click", nullptr, 0},
    {2, "bcKTDan", "#793:Steel Truss Design ", "bcKTDanClick", nullptr, 0},

    {0, "Luachon2", "#795:Option", nullptr, nullptr, M},
    {1, "Cuaso2", "#797:Window", nullptr, nullptr, M},
    {2, "MotCuaso2", "#799:One Window", "Bt1CuasoClick", nullptr, 0},
    {2, "HaiCuaso2", "#801:Two Windows", "Bt2CuasoClick", nullptr, 0},
    {2, "Sapxep2", "#803:Arrange Windows", nullptr, nullptr, M},
    {3, "Cascade2", "#805:Cascade", "CascadeClick", nullptr, 0},
    {3, "TileHorz2", "#806:Tiles Horizontally", "TileHorizontallyClick", nullptr, 0},
    {3, "TileVert2", "#807:Tiles Vertically", "TileVerticallyClick", nullptr, 0},
    {1, "Hienthi2", "#808:Display", "BtThamsoClick", nullptr, 0},
    {1, "Mausac2", "#810:Color", "BtCauhinhClick", nullptr, 0},

    {0, "Trogiup2", "#812:Help", nullptr, nullptr, M},
    {1, "HelpContents2", "#814:Help Contents", "helpClick", "F1", 0},
    {1, "About2", "#815:About", "aboutClick", nullptr, 0},
};

// Drawing mode: detailing of reinforced-concrete members and the drawing generator.
constexpr MenuItemSpec kDrawingMenuBar[] = {
    {0, "MenuItem1", "#900:File", nullptr, nullptr, M},
    {1, "GhiKQve", "#902:Save", "GhiKQveClick", "Ctrl+S", 0},
    {1, "MenuItem2", "#903:Print", nullptr, nullptr, M},
    {2, "MenuItem3", "#904:Printer", "RamayInClick", nullptr, 0},
    {2, "MenuItem4", "#905:Bitmap file *.bmp", "RabmpClick", nullptr, 0},
    {2, "MenuItem5", "#906:DXF file *.dxf", "RadxfClick", nullptr, 0},
    {1, nullptr, nullptr, nullptr, nullptr, S},
    {1, "MenuItem6", "#907:Return", "MnReturnClick", nullptr, 0},

    {0, "MenuItem7", "#909:View", nullptr, nullptr, M},
    {1, "MenuItem8", "#911:3D", "BtZoom3DClick", nullptr, 0},
    {1, "MenuItem9", "#913:XY Plane", "BtZoomXYClick", nullptr, 0},
    {1, "MenuItem10", "#915:XZ Plane", "BtZoomXZClick", nullptr, 0},
    {1, "MenuItem11", "#917:YZ Plane", "BtZoomYZClick", nullptr, 0},
    {1, "MenuItem12", "#919:Set Limits", "VungNhinClick", "Ctrl+V", 0},
    {1, "MenuItem13", "#921:Zoom All", "MnXemToanboClick", "Ctrl+A", 0},

    {0, "MenuItem14", "#923:Select", "MnChonClick", nullptr, M},
    {1, "MenuItem15", "#925:Joints", nullptr, nullptr, M},
    {2, "MenuItem16", "#927:Pointer/Window", "MnChonnutDiemClick", nullptr, 0},
    {2, "MenuItem17", "#928:Plane", "MnChonnutMPClick", nullptr, 0},
    {2, "MenuItem18", "#930:Name", "MnChonnutTenClick", nullptr, 0},
    {1, "MenuItem19", "#931:Frames", nullptr, nullptr, M},
    {2, "MenuItem20", "#933:Pointer/Window", "MnChonPTThanhDiemClick", nullptr, 0},
    {2, "MenuItem21", "#934:Plane", "MnChonPTThanhMPClick", nullptr, 0},
    {2, "MenuItem22", "#935:Parallel to X-axis", "MnChonPTThanhXClick", nullptr, 0},
    {2, "MenuItem23", "#936:Parallel to Y-axis", "MnChonPTThanhYClick", nullptr, 0},
    {2, "MenuItem24", "#937:Parallel to Z-axis", "MnChonPTThanhZClick", nullptr, 0},
    {2, "MenuItem25", "#938:Frame Section", "MnChonPTThanhTietdienClick", nullptr, 0},
    {2, "MenuItem26", "#939:Name", "MnChonPTThanhTenClick", nullptr, 0},
    {1, "MenuItem33", "#940:All Joints", "AllNutClick", "Ctrl+N", 0},
    {1, "MenuItem34", "#942:All Frames", "AllThanhClick", "Ctrl+T", 0},
    {1, "Chnitngvachn2", "#944:Previous Selection", "MnSelectPreClick", "Ctrl+C", 0},
    {1, "MenuItem37", "#945:Unselect", "UnSelectClick", "Ctrl+H", 0},

    {0, "Kientruc1", "#947:Architecture", nullptr, nullptr, M},
    {1, "Trckintrc1", "#948:Architecture Axes", "MnTrucKTClick", nullptr, 0},

    {0, "MnCauKien", "#949:Member", "MnCauKienClick", nullptr, M},
    {1, "MnDNCK", "#950:Member Define", "MnDNCKClick", nullptr, 0},
    {1, "MnNhapCK", "#951:Add Member", "MnNhapCKClick", nullptr, 0},

    {0, "MnThep", "#952:Steel", "MnThepClick", nullptr, M},
    {1, "MnBotri", "#953:Arrange", "MnBotriClick", nullptr, 0},
    {1, "MnSuaBV", "#954:Modify", "MnSuaBVClick", nullptr, 0},

    {0, "MnBanve", "#955:Drawing", nullptr, nullptr, M},
    {1, "mnThongso", "#956:Option", "MnNetVeClick", nullptr, 0},
    {1, "MnXuatraDXF", "#957:Export to *.DXF", "MnXuatraDXFClick", nullptr, 0},

    {0, "Luachon3", "#958:Option", nullptr, nullptr, M},
    {1, "Cuaso3", "#960:Window", nullptr, nullptr, M},
    {2, "MotCuaso3", "#962:One Window", "Bt1CuasoClick", nullptr, 0},
    {2, "HaiCuaso3", "#964:Two Windows", "Bt2CuasoClick", nullptr, 0},
    {2, "Sapxep3", "#966:Arrange Window", nullptr, nullptr, M},
    {3, "Cascade3", "#805:Cascade", "CascadeClick", nullptr, 0},
    {3, "TileHorz3", "#806:Tiles Horizontally", "TileHorizontallyClick", nullptr, 0},
    {3, "TileVert3", "#807:Tiles Vertically", "TileVerticallyClick", nullptr, 0},
    {1, "Hienthi3", "#968:Display", "BtThamsoClick", nullptr, 0},
    {1, "Mausac3", "#970:Color", "BtCauhinhClick", nullptr, 0},

    {0, "Trogiup3", "#972:Help", nullptr, nullptr, M},
    {1, "HelpContents3", "#974:Help Content", "helpClick", "F1", 0},
    {1, "About3", "#975:About", "aboutClick", nullptr, 0},
};

constexpr ButtonSpec kMainToolbar[] = {
    {"BtNew", "#1100:New", "BtNewClick", ButtonGroup::File, false},
    {"BTOpen", "#1101:Open", "FileOpenItemClick", ButtonGroup::File, false},
    {"BtSave", "#1102:Save", "FileSaveItemClick", ButtonGroup::File, false},
    {"BtSuaTep", "#1117:Modify", "MnSuatepClick", ButtonGroup::File, false},
    {"ToolbarSep971", nullptr, nullptr, ButtonGroup::Print, true},
    {"BtInAn", "#1129:Print", "RamayInClick", ButtonGroup::Print, false},
    {"ToolbarSep972", nullptr, nullptr, ButtonGroup::Window, true},
    {"Bt1Cuaso", "#1103:One window", "Bt1CuasoClick", ButtonGroup::Window, false},
    {"Bt2Cuaso", "#1107:Two window", "Bt2CuasoClick", ButtonGroup::Window, false},
    {"ToolbarSep973", nullptr, nullptr, ButtonGroup::Always, true},
    {"BtZoomAll", "#1108:View all", "BtZoomAllClick", ButtonGroup::Always, false},
    {"BtZoomPre", "#1109:Zoom +/-", "BtZoomPreClick", ButtonGroup::Always, false},
    {"BtZoomPan", "#1110:Pan", "BtZoomPanClick", ButtonGroup::Always, false},
    {"BtZoomRotate", "#1111:Rotate", "BtZoomRotateClick", ButtonGroup::Always, false},
    {"BtZoomWin", "#1112:Zoom window", "BtZoomWinClick", ButtonGroup::Always, false},
    {"BtZoom3D", "#1113:3D", "BtZoom3DClick", ButtonGroup::Always, false},
    {"BtZoomXY", "#1114:View XY plane", "BtZoomXYClick", ButtonGroup::Always, false},
    {"BtZoomXZ", "#1115:View XZ plane", "BtZoomXZClick", ButtonGroup::Always, false},
    {"BtZoomYZ", "#1116:View YZ plane", "BtZoomYZClick", ButtonGroup::Always, false},
    {"BtZoomUp", "#1131:View up plane", "BtZoomUpClick", ButtonGroup::Always, false},
    {"BtZoomDown", "#1132:View down plane", "BtZoomDownClick", ButtonGroup::Always, false},
    {"ToolbarSep974", nullptr, nullptr, ButtonGroup::LockRun, true},
    {"BtKhoa", "#1120:Change state", "BtKhoaClick", ButtonGroup::LockRun, false},
    {"BtTinhToan", "#1119:Run", "MnTinhtoanClick", ButtonGroup::LockRun, false},
    {"BtSodo", "#1121:Undeformed Shape", "BtsodoClick", ButtonGroup::Results, false},
    {"btBdTai", "#1122:Load Diagram", "btBdTaiClick", ButtonGroup::Results, false},
    {"btBdChuyenVi", "#1123:Displacement Diagram", "btBdChuyenViClick", ButtonGroup::Results, false},
    {"BtAnimate", "#1124:Animinate", "BtAnimateClick", ButtonGroup::Results, false},
    {"btbdPhanLuc", "#1126:Joitn Reaction", "btbdPhanLucClick", ButtonGroup::Results, false},
    {"btBdNLThanh", "#1125:Force Diagram", "btBdNLThanhClick", ButtonGroup::Results, false},
    {"btBdtkDam", "#1127:Beam design", "btBdtkDamClick", ButtonGroup::Results, false},
    {"btBdtkCot", "#1128:Column design", "btBdtkCotClick", ButtonGroup::Results, false},
    {"btBdtkDan", "#1130:Truss design", "btBdtkDanClick", ButtonGroup::Results, false},
    {"btBdChitiet", "#768:Details", "btBdChitietClick", ButtonGroup::Results, false},
    {"ToolbarSep975", nullptr, nullptr, ButtonGroup::Always, true},
    {"BtThamso", "#1105:Display", "BtThamsoClick", ButtonGroup::Always, false},
    {"BtCauhinh", "#1106:Option", "BtCauhinhClick", ButtonGroup::Always, false},
    {"BtHelp", "#1118:Help", "helpClick", ButtonGroup::Always, false},
    {"BtExit", "#1104:Exit", "FileExit1Execute", ButtonGroup::Always, false},
};

constexpr EditButtonSpec kEditToolbar[] = {
    {"SBt1", "#1155:Unselect", "UnSelectClick"},
    {"SBt2", "#1152:Select frames", "MnChonPTThanhDiemClick"},
    {"SBt3", "#1153:Select joints", "MnChonnutDiemClick"},
    {"SBt4", "#1154:Previous selection", "MnSelectPreClick"},
    {"SBt5", "#1156:Assign material", "MnVLthanhClick"},
    {"SBt6", "#1151:Assign section", "MnTDThanhClick"},
    {"SBt7", "#1157:Support", "MnBienNutCClick"},
    {"SBt8", "#1158:Local axis", "MnTrucDPClick"},
    {"SBt9", "#1159:Load", "MnTruonghoptaiClick"},
    {"SBt10", "#1160:Frame Concentrated Load", "MnTTTTClick"},
    {"SBt11", "#1161:Frame Uniform Load", "MnTTPBDClick"},
    {"SBt12", "#1162:Frame Trapezoidal Load", "MnTTHTClick"},
    {"SBt13", "#1163:Joint Load", "MnTTNut_LucClick"},
    {"SBt14", "#1164:Load combination", "MnTenTHTClick"},
    {"SBt15", "#1165:Assign design", "MnTKThanhClick"},
    {"SBt17", "#1169:Dimension", "MnDimClick"},
    {"SBt18", "#1166:Grid", "MnHeluoiClick"},
    {"SBt19", "#1167:Set limits", "VungNhinClick"},
    {"SBt20", "#1168:Add frame", "MnAddPTThanhClick"},
};


constexpr MenuRule kMenuRules[] = {
    // The menus that need a model, disabled until one exists.
    {"MnXem", NeedsModel},
    {"MnChon", NeedsModel},
    {"MnPhanTich", NeedsModel},
    // The model menus that the lock governs.
    {"MnSodo", NeedsEditableModel},
    {"MnVatlieu", NeedsEditableModel},
    {"MnTietdien", NeedsEditableModel},
    {"MnDKBien", NeedsEditableModel},
    {"MnPTdacbiet", NeedsEditableModel},
    {"MnTaitrong", NeedsEditableModel},
    {"MnThietke", NeedsEditableModel},
    // The results menu of model mode.
    {"MnKetqua", NeedsResults},
};

}  // namespace

std::span<const MenuItemSpec> ModelMenuBarSpec() { return kModelMenuBar; }
std::span<const MenuItemSpec> ResultsMenuBarSpec() { return kResultsMenuBar; }
std::span<const MenuItemSpec> DrawingMenuBarSpec() { return kDrawingMenuBar; }

std::span<const ButtonSpec> MainToolbarSpec() { return kMainToolbar; }
std::span<const EditButtonSpec> EditToolbarSpec() { return kEditToolbar; }

const std::vector<std::string>& NonMenuHandlers() {
  static const std::vector<std::string> handlers = {
      "ClearMousecontrol",  // the views' Esc key and the end of a pick
      "ViewDeleteKey",      // the views' Delete key
      "Timer1Timer",        // the animation timer
  };
  return handlers;
}

std::vector<std::string> TableHandlers() {
  std::set<std::string> names;
  for (const auto bar : {ModelMenuBarSpec(), ResultsMenuBarSpec(), DrawingMenuBarSpec()}) {
    for (const MenuItemSpec& entry : bar) {
      if (entry.handler != nullptr) names.insert(entry.handler);
    }
  }
  for (const ButtonSpec& button : MainToolbarSpec()) {
    if (button.handler != nullptr) names.insert(button.handler);
  }
  for (const EditButtonSpec& button : EditToolbarSpec()) names.insert(button.handler);
  return {names.begin(), names.end()};
}

std::span<const MenuRule> MenuRuleTable() { return kMenuRules; }

bool LevelShown(const CommandState& state) {
  const int axis = NormalAxis(state.model.ViewPlane);
  return axis >= 0 && !state.model.ViewRange[static_cast<std::size_t>(axis)].empty();
}

}  // namespace quorvat
