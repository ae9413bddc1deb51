// Cuts the sections of the current member into elements and fills the element
// records from the text records: geometry, cross-section, material, lumped
// masses, supports, loads, masses and, in a frame, the joint nodes.
#pragma once

#include "BuilderRecords.h"
#include "BuiltBeam.h"
#include "ElementRecord.h"
#include "ResultRecords.h"
#include "TJI.h"
#include "TextId.h"

#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

class Model;
struct ViewState;

// Which loads a build takes: those of the static pass ("S", "/") or of the
// harmonic pass ("A").
enum class LoadPass : int { Static = 0, Harmonic = 1 };
// Whether the scheme of a built member with elements is drawn after its build.
enum class AfterBuild : int { KeepScheme = 0, DrawScheme = 1 };

// The length of the auxiliary closing member of a ring: a section this long
// holds its two joint nodes and nothing else.
inline constexpr double AuxiliarySectionLength = 0.000987;

class ModelBuilder
{
public:
    explicit ModelBuilder(Model &model) : m_(model) {}
    ModelBuilder(const ModelBuilder &) = delete;
    ModelBuilder &operator=(const ModelBuilder &) = delete;

    // Builds the element records of the member with the loads of the pass;
    // of the view it reads whether shear centres count (cb_CK). Draws
    // nothing: the caller keeps and shows what it built. A field that is not
    // a number raises NumberFormatError, a record of no known shape
    // RecordFormatError and a section that cannot be cut ModelBuildError.
    // Room: the records of an earlier build, whose memory the new records
    // take, so that building a member again allocates nothing.
    BuiltBeam BuildBeamModel(int member, const ViewState &view, LoadPass pass,
                             ElementRecords room = {});

    // Copies the current member's sections into WorkSectionRecords; returns the
    // index of the last section (-1 when there is none).
    int CollectBeamSections();
    // Appends the elements of the section held in SectionBuffer.
    void DiscretizeSection(LoadPass pass);

    // Element record i of a section whose first record is `first`; h is the
    // element length, delta the turn of an arc element. Returns i + 1.
    int AddElement(int i, int first, bool straight, double h, double delta);
    // The record that turns the axes back between two sections.
    void StartElement();
    // A joint node at record i; returns i + 1.
    int AddJointNode(int i, const SectionJoint &joint);
    void CollectSectionJoints(double sectionLength, double h);

    // Sets every number of record i to 0 and every flag to false.
    void ResetElementRecord(int i);

    // Frames: the node records of the current member and the node angles of
    // its joints.
    void StoreBeamNodes();
    void LinkJointNodes(int member, int jointIndex);

    // The ring flag (field 10 after the "E") of a member view record; 0 for a
    // record that is not an "E" record or ends earlier.
    static int GetBeamRingFlag(const QString &viewRecord);

    // A record whose position b (in the section) belongs to the node at a of
    // an element of length h; half-way records go to the later node.
    static bool IsInElementSpan(double a, double b, double h);
    // The same for a node whose element before it is `below` long and whose
    // element after it is `above` long: each node reaches half-way to its
    // neighbours, so the nodes of a section leave no gap between them.
    static bool IsInNodeReach(double a, double b, double below, double above);
    // How far beyond its section's end a record's position may lie and still
    // be the section's end: half a millimetre, on an arc at least half a
    // thousandth of a degree (the dialogs clamp a position to the end with
    // three decimals), and at least what the builder's sum of element lengths
    // can round by. L the section's length (of arc), R the arc's radius, 0
    // for a straight section.
    static double PlacementTolerance(double L, double R);

    // Drops what a build derived from the text (section history, node
    // records, load rows), as a reset of the model does.
    void ResetDerivedData();

    // After the member's last section was removed: the built member's
    // LastElement and records, and the running direction, as they were before
    // the build cut that section, and its entry of the section history
    // dropped. False when the history is empty.
    bool RemoveLastSectionHistory(BuiltBeam &beam);

    // The sections collected for the build, records without section index.
    std::vector<QStringList> WorkSectionRecords;
    // Records of the section being cut.
    QStringList SectionBuffer;
    // Real parts of the NodeLoads and SpanLoads of every element record.
    std::vector<TQTR> NodeLoadRows;
    std::vector<TQTR> SpanLoadRows;
    // One entry per section of the member built last, in section order.
    std::vector<SectionHistoryEntry> Ez;
    // Frames: per member, one node record per element record.
    std::vector<std::vector<XuY>> NodeRecords;
    // Scheme extents of the section last cut.
    double MaxNodeX = 0.0;
    double MinNodeY = 0.0;
    // Running values of the member being built.
    double MemberStation = 0.0;    // station at the section start
    double RunningDirection = 0.0; // radians
    double LastPrincipalAngle = 0.0;
    double PendingIncrement = 0.0;
    double SectionPosition = 0.0;

private:
    // A support, load or mass record of the section being cut.
    struct PointRecord
    {
        std::vector<double> Values; // the kind code, then field 1, 2, ...
        QString Text;               // as the section buffer holds it
        int Node = -1;              // the element record it hangs on
        int Section = 0;            // the section it was written in
    };
    // A record of the section that can carry supports, loads and masses: an
    // element's end or the section's first record (no joint node, no record
    // that turns the axes back between sections).
    struct NodeSlot
    {
        int Index = 0;
        double Position = 0.0; // in the section
        double Length = 0.0;   // of the element that ends here
    };
    struct SectionValues
    {
        std::vector<double> Geometry;
        std::vector<double> Values;   // "J"
        std::vector<double> Standard; // "z"
        QString StandardRecord;
        std::vector<PointRecord> Supports;
        std::vector<PointRecord> Loads;
        std::vector<PointRecord> Masses;
        std::vector<SectionJoint> Joints;
        int Index = 0;
        double Length = 0.0; // L
        double Factor = 1.0; // arc: half chords of 1/cos(delta/2)
        double Chord = 0.0;
    };
    struct ElementSection
    {
        double Area = 0.0;
        double Torsion = 0.0;
        double Iu = 0.0;
        double Iv = 0.0;
        double ShearN = 0.0;
        double ShearB = 0.0;
        double Psi = 0.0;
    };

    void ParseSectionBuffer();
    double CheckedElementCount() const;
    // Throws ModelBuildError naming the section and the member, followed by
    // the reason when there is one.
    [[noreturn]] void Refuse(TextId message, const QString &reason = {}) const;
    [[noreturn]] void RefuseRecord(const QString &record, const QString &problem) const;
    int SplitElementAtJoint(int i, int first, bool straight, double t, double h, double delta,
                            const SectionJoint &joint);
    ElementSection ComputeElementSection(int i, int first, double h);
    void ComputeElementAngles(int i, double h);
    // The section's supports, loads and masses hung on its nodes, each point
    // record on the node nearest to it; a record beyond the section is
    // refused. A section without a node of its own (length 0) hands its
    // records to the node at its position.
    void PlaceSectionRecords();
    void CheckRecordPositions() const;
    void FindRecordNodes();
    void HangOnEarlierNode();
    void HangOnNextSection();
    // Hang what belongs to record `node`: the point records placed there and,
    // unless pointsOnly, what the section spreads over every node (a
    // foundation over the length `reach` the node stands for).
    void ApplySupportRecords(TLR &record, int node, double p, double reach, bool pointsOnly);
    void ApplyLoadRecords(TLR &record, int node, double p, double h, int Mode, bool pointsOnly);
    // Added masses that land on one node add up, at one set of offsets; a
    // node holds one sprung mass. Two that cannot be one are refused.
    void ApplyMassRecords(TLR &record, int node, int kind);
    [[noreturn]] void RefuseSharedNode(const PointRecord &first, const PointRecord &second,
                                       double station) const;
    // Every element's mass and rotary inertia, half at each of its two
    // nodes (the records that are neither joint nodes nor section starts).
    void LumpElementMasses();
    // Members joined at a point meet in one node, which takes the member
    // damping once: the node of the lowest member (and station) of those
    // that joints join there keeps it, this member's others drop it.
    void ShareJointNodeDamping();
    bool KeepsJointNodeDamping(const G_Punkt &point) const;
    void FillLoadRows();

    double RecordPosition(const std::vector<double> &values) const;
    double RecordTolerance() const;

    Model &m_;
    // The member being built, what it is built of, and what it has so far.
    int member_ = 0;
    bool shearCentres_ = false;
    BuiltBeam built_;
    int buildMode_ = 1;
    SectionValues section_;
    std::optional<TJI> startSection_; // cached "z" cross-section at the section start
    // Joints given a node in this build; a joint at a section boundary
    // belongs to both sections but gets one node.
    std::set<int> placedJoints_;
    // The nodes of the section being cut.
    std::vector<NodeSlot> sectionNodes_;
    // The last node of the member so far, -1 before the first.
    int lastNode_ = -1;
    // Point records of sections without a node of their own at the member's
    // start, waiting for the first node of a later section.
    std::vector<PointRecord> pendingSupports_;
    std::vector<PointRecord> pendingLoads_;
    std::vector<PointRecord> pendingMasses_;
    // The first mass record of each kind hung on a node in this build, by
    // node and kind: what a later one on that node adds to or is refused by.
    std::map<std::pair<int, int>, PointRecord> nodeMasses_;
};
