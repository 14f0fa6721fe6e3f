-- The database handed to the drawing program: the grid lines, the joints, the members with their
-- section and concrete design data, and the required reinforcement of beams and columns.
-- The export fills each table's fields by position, in the order they stand here. Lengths are in
-- millimetres, steel areas in mm2, stirrup spacings in mm.
-- Columns without a declared type keep each value as it is bound: the export writes an integer 0
-- where there is no value (the first grid line's position, the unused areas of a column row).

CREATE TABLE GridLines (
  LineName      TEXT,
  Position,
  AxisLetter    TEXT
);

CREATE TABLE Joints (
  JointNumber   INTEGER,
  X             REAL,
  Y             REAL,
  Z             REAL
);

CREATE TABLE Frames (
  FrameNumber   INTEGER,
  JointI        INTEGER,
  JointJ        INTEGER,
  DesignKind    INTEGER,   -- 2 beam, 1 anything else
  Reserved1     REAL,
  Reserved2     REAL,
  Shape         INTEGER,   -- 0 rectangle, 4 circle, else the section's shape code less one
  Dimension1    REAL,
  Dimension2    REAL,
  Dimension3    REAL,
  Dimension4    REAL,
  Dimension5    REAL,
  Dimension6    REAL,
  Dimension1Again REAL,
  ConcreteGrade TEXT,
  MainBarGroup  TEXT,
  StirrupGroup  TEXT
);

CREATE TABLE BeamSteels (
  FrameNumber   INTEGER,
  Station       REAL,
  Level         REAL,
  BottomArea    REAL,
  TopArea       REAL,
  StirrupDiameter REAL,
  StirrupSpacing REAL
);

CREATE TABLE ColumnSteels (
  FrameNumber   INTEGER,
  Station       REAL,
  Area1         REAL,
  Area2,
  Area3,
  Area4,
  LayoutKind    INTEGER,   -- 1 symmetric layout ("DX"), 2 otherwise and for circular sections
  StirrupDiameter REAL,
  StirrupSpacing REAL
);
