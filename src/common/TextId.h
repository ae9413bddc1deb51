// Every text the program switches between its three languages. The entries
// 0..70 are the language table's numbers (41, 46 and 68 are not used); the
// model's refusals follow from 100, the frame calculation's from 110, why a
// section calculation gave no values from 120, the profile editor's messages
// from 140, the dialogs' own texts from 160, the main window's from 200, those
// of the joint editing from 220, the refusals of models that have no answer
// from 300, the profile editor's captions from 400 and the refusals of the
// project and profile readers from 460.
#pragma once

enum class TextId : int {
    StartPosition = 0,
    MemberListTitle = 1,
    MemberPrefix = 2,
    AllMembers = 3,
    Comment = 4,
    EditSections = 5,
    Back = 6,
    Calculate = 7,
    NewProject = 8,
    Open = 9,
    Save = 10,
    Results = 11,
    Load = 12,
    StaticAndHarmonic = 13,
    StaticOnly = 14,
    HarmonicOnly = 15,
    Frequency = 16,
    Ring = 17,
    CreateMember = 18,
    LoadMembersFromFile = 19,
    Delete = 20,
    Copy = 21,
    Paste = 22,
    SaveToFile = 23,
    Sector = 24,
    CrossSection = 25,
    Supports = 26,
    ConcentratedMasses = 27,
    Damping = 28,
    Properties = 29,
    ProfileEditor = 30,
    Cancel = 31,
    Variable = 32,
    Length = 33,
    Turn = 34,
    Elements = 35,
    Radius = 36,
    Arc = 37,
    Density = 38,
    DampingDecrement = 39,
    MaterialData = 40,
    DistanceFromSectionStart = 42,
    Settings = 43,
    WorkDirectory = 44,
    Colours = 45,
    SaveChangesIn = 47,
    SaveChangesEnd = 48,
    DataChanged = 49,
    SectionWithoutElasticity = 50,
    MemberWithoutLoad = 51,
    NotEnoughSupports = 52,
    PleaseCheck = 53,
    NotARing = 54,
    CheckRingEnds = 55,
    Joint = 56,
    DeleteMemberCaption = 57,
    CopyMemberCaption = 58,
    ExportMemberCaption = 59,
    NoCopiedData = 60,
    JointDataMayBeLost = 61,
    NoTaskOrCalculation = 62,
    NegativeLengthsCorrected = 63,
    OutdatedJointLines = 64,
    CreateJoint = 65,
    EditJoint = 66,
    DeleteJoint = 67,
    CorrectJoint = 69,
    BeamSection = 70,

    // Input the runs refuse outright.
    InvalidFrequency = 100, // %1: the text of the frequency or the step
    MissingGeometry,        // %1: section, %2: member
    ElementCount,           // %1: section, %2: member
    NegativeLength,         // %1: section, %2: member
    StandardShape,          // %1: section, %2: member
    NegativeMass,

    // The frame calculation.
    JointOffMember = 110, // %1: position of the joint in m, %2: member
    // The box of an error that ends it: one language only, as the program
    // has always shown it.
    FrameError,
    FrameErrorCaption,

    // A section calculation without values; %1 shape code, %2 dimension or
    // row, %3 field text.
    FaultRowNotANumber = 120,
    FaultArcBeyondFullTurn,
    FaultUnknownShape,
    FaultNegativeDimension,
    FaultZeroDimension,
    FaultHoleTooWide,
    FaultBoreTooWide,
    FaultSlotTooShort,
    FaultFlatsTooFarApart,
    FaultNoArea,
    FaultNoStiffness,
    FaultNotFinite,
    FaultProfileNotFinite,

    // The profile editor.
    SectionCalculationCaption = 140,
    ProfileNotCalculatedMessage,
    CorrectTableMessage,
    ReturnPointMessage,
    TableChangedMessage,
    TypeNotRecommendedMessage,
    ClosedAreasMessage,

    // The dialogs' own texts.
    SectionHelpIntro = 160,
    SectionHelpDirect,
    SectionHelpPrismatic,
    SectionHelpPalette,
    SectionHelpNonPrismatic,
    SectionHelpEditor,
    SectionHelpSwitch,
    SectionHelpSupports,
    ProfileChoiceButton,
    PositionDistance,
    SupportDialogCaption,
    LoadVariable,
    LoadEndName,     // %1: the name of a component
    FieldNotANumber, // %1: the field's name, %2: its text
    // The cross-section dialog.
    SectionEnds,
    TurnShape,
    FreeHand,
    VariableDimensionsHint,
    // The settings dialog's view values: %1 the field's name, %2 its text.
    SettingNotWholeNumber,
    SettingNotPositive,
    // The masses, offset-support, kinematic-load and damping dialogs.
    MassGroupCaption = 190,
    AddedMassCaption,
    SprungMassCaption,
    OffsetSupportCaption,
    OffsetSupportGroup,
    ChooseSupport,
    KinematicCaption,
    DampingCaption,

    // The main window's own texts.
    OnlyInEditMode = 200,
    // The member list and the new-project dialog.
    GeometryChanged,
    ReplaceMemberJoints, // %1: the member's list item
    MemberJointsDeleted, // %1: the member's list item
    SingleBeamProject,
    FrameProject,

    // The joint editing on the scheme.
    CreateJointCaption = 220, // %1: the word for a joint (entry 56)
    EditJointCaption,         // %1: the word for a joint
    DeleteJointQuestion,      // %1: the word for a joint, %2: the joint's name
    ManualJointCorrection,
    DeleteAllJoints,
    DeleteMemberJoints, // %1: the member's list item

    // Models without an answer the program could write, refused by the runs.
    RecordRefused = 300,       // %1 member, %2 section, %3 record, %4 why
    ValueTooLarge,             // %1 value, %2 field
    ModulusNotPositive,        // %1 E or G, %2 value
    DensityNegative,           // %1 value
    SectionValueNegative,      // %1 S, Ip, Iu or Iv, %2 value
    StiffnessNegative,         // %1 Ck ... Ub, %2 value
    FoundationModulusNegative, // %1 field, %2 value
    ShapeOutOfRange,
    FrequencyTooLarge, // %1 the text of the frequency or the step
    TooManyElements,   // %1 member, %2 element records, %3 the most that fit
    FrameTooLarge,     // %1 members, %2 joints
    OverwritesProject, // %1 the project file
    NoElement,         // %1 member
    UnloadedFrame,
    ResultNotFinite,    // %1 member, %2 quantity (Wn, Mb, ...), %3 station in m
    Mechanism,          // %1 member, %2 one of the six directions below
    DisplacementAlongK, // the directions, as the mechanism names them
    DisplacementAlongN,
    DisplacementAlongB,
    RotationAboutK,
    RotationAboutN,
    RotationAboutB,
    JointToOwnMember, // %1 member, %2 position in m
    JointCompliance,  // %1 member, %2 position, %3 E1 ... U6, %4 value
    JointGap,         // %1, %2 member and position of A, %3, %4 of B, %5 gap, %6 allowed
    DocumentMissing,  // %1 the file the program opens beside itself
    // Where a record of a section lies.
    RecordBeyondSection = 330, // %1 position in m, %2 the section's length in m
    RecordBeyondArc,           // %1 position in degrees, %2 the arc angle in degrees
    RecordBeforeStart,         // %1 position in m
    RecordBeforeArcStart,      // %1 position in degrees

    // The free-end springs of a structure.
    FrameTooFlexible = 340, // %1 the springs' compliance, %2 how many times at least the
                            // structure's is theirs, %3 how much what is left of their forces
                            // changes the answer in per cent
    TooFlexibleNoRatio,     // %1 the springs' compliance, %2 as %3 above

    // Files the program will not write.
    ResultFileLink = 350, // after the result file's path

    // Frames too large for a calculation, refused before it starts.
    FrameNeedsMemory = 360, // %1 members, %2 joints, %3 MB needed at least, %4 MB allowed
    FrameTooManyToNumber,   // %1 members, %2 joints, %3 members and joints, %4 joints at most
    // Refused by the solver, which counts the joint system again before it
    // stores a number (a damped frame at a frequency holds complex values).
    JointSystemBlocksTooLarge, // %1 joints, %2 blocks at most, %3 MB allowed
    JointSystemDenseTooLarge,  // %1 joints, %2 MB needed, %3 MB allowed

    // Profiles too large to open, refused from their text: in the profile
    // editor, which shows a fragment's table, and read with a project.
    ProfileNeedsMemory = 365,      // %1 points, %2 fragments, %3 MB needed at least, %4 MB allowed
    ProfileWalkNeedsMemory,        // %1 points, %2 fragments, %3 nodes of the walk along the walls,
                                   // %4 MB needed at least, %5 MB allowed
    ProjectProfileNeedsMemory,     // as ProfileNeedsMemory
    ProjectProfileWalkNeedsMemory, // as ProfileWalkNeedsMemory

    // Two masses on one node that cannot act as one.
    MassesShareNode = 370,  // %1 member, %2 section, %3 record, %4 section, %5 record,
                            // %6 the node's station in m, %7 why
    AddedMassOffsetsDiffer, // why: added masses at different offsets
    SprungMassesShareNode,  // why: a second sprung mass

    // Joint lines a project file may not hold.
    JointLineInHigherMember = 380, // %1 the member whose block holds the line, %2 the lower
                                   // member it joins, where the joint belongs

    // The profile editor's captions and menu items.
    ProfileGroup = 400,
    ProfileResultsGroup,
    NewProfileButton,
    OpenProfileButton,
    SaveProfileButton,
    ProfileOkButton,
    CalculateProfileButton,
    NewFragmentButton,
    DeleteFragmentButton,
    DrawFragmentsButton,
    AllFragmentsBox,
    FreeDrawingBox,
    SymmetryBox, // %1: the symmetry 1 .. 4
    PointsGroup,
    PointsHeader,
    PointKindsLegend,
    FragmentsGroup,
    AddPointItem,
    DeletePointItem,
    RestorePointItem,
    RestoreFragmentItem,
    DeleteFragmentItem,

    // The point table's refusals.
    ReturnToMissingPoint = 450, // %1 the return's row, %2 the point it names, %3 the row before

    // Where and why a file is not read.
    ProblemAtLine = 460, // %1 the line, %2 the problem
    FileProblemAtLine,   // %1 the file, %2 the line, %3 the problem
    FileCannotBeOpened,  // %1 the system's reason
    FileCannotBeRead,    // %1 the system's reason
    FileIsFolder,
    FileIsNamedPipe,
    FileIsSocket,
    FileIsDevice,
    FileIsNotRegular,
    FileTooLarge,     // %1 the most bytes read
    NotAValidNumber,  // %1 the text
    NotAValidInteger, // %1 the text
    NotAValidRecord,  // %1 the record

    // The project reader's refusals.
    ProjectFileEmpty = 480,
    ProjectWithoutMember,
    GeometryRecordPart, // what a field that is no number belongs to
    ViewOriginOrScalePart,
    JointLinePart,
    OldProfileRecordPart,
    TorsionFactorPart,
    FrameViewNotApplied,
    MemberViewNotApplied,
    ViewScaleZero,
    ProfileLineBeforeSection,
    MemberBlockWithoutMemberLine,
    NotAMemberLine,       // %1 the line, quoted
    RecordBeforeGeometry, // %1 the section index
    GeometryRecordCutOff, // %1 the fields
    SectionValuesCutOff,
    RecordBeforeFirstSection,
    JointLineOnOtherMember,   // %1 the member, %2 the member its first point is on
    JointToItself,            // %1 the member
    JointToMissingMember,     // %1 the member
    JointOutsideMember,       // %1 the position in m, %2 the member, %3 its length in m
    JointLineTooShort,        // %1 the fields
    OldProfileRecordTooShort, // %1 the record
    MemberLineWithoutE,
    MemberLineFieldCount, // %1 the fields, %2 the fields it must hold
    DrawingPlaneInvalid,  // %1 the field, quoted
    ViewOriginNotWhole,   // %1 the field, quoted
    ViewFieldNotANumber,  // %1 the field, quoted
    RingFieldNotWhole,    // %1 the field, quoted
    FrameLineFieldCount,  // %1 the fields, %2 the fields it must hold

    // The profile reader's refusals.
    ProfileHeaderWithoutX = 520,
    ProfileHeaderWithoutUnit,
    ProfileBMaxInvalid,    // %1 the text
    ProfileHMaxInvalid,    // %1 the text
    ProfileUnitNotWhole,   // %1 the text
    ProfileUnitOutOfRange, // %1 the index
    NotAFragmentHeader,    // %1 the line
    FragmentOutOfSequence, // %1 the number read, %2 the number expected
    NotAFragmentCode,      // %1 the code
    FragmentWithoutPoints, // %1 the fragment
    FragmentStartNotS,
    PointXNotPointNumber, // %1 the row, %2 the type, %3 the text
    PointXNotNumber,      // %1 the row, %2 the text
    PointFieldNotNumber,  // %1 the row, %2 the field's name, %3 the text
};
