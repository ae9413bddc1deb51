// The joint numbering that every member's build asks for: lists left as the
// last numbering made them are not walked again, and any change to what it
// reads or writes (a position, a member, a flag, a number, an entry more or
// less) is numbered anew, as a numbering from scratch would number it.
#include "JointFixtures.h"
#include "Model.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Two members, three joints between them and their mirrors, listed out of
// order.
void AddJoints(Model &model)
{
    model.Store.FrameMode = true;
    for (int m = 0; m < 2; ++m) {
        const int member = model.Store.AppendMember();
        model.Store.MemberViewRecords(member) = "E0;0;0;0;300;300;100;90;0;0;";
    }
    const TGL late = NamedJoint("late", {0, 1.5, 0, 0}, {1, 0.2, 0, 0});
    const TGL early = NamedJoint("early", {0, 0.5, 0, 0}, {1, 0.4, 0, 0});
    const TGL middle = NamedJoint("middle", {0, 0.9, 0, 0}, {1, 0.6, 0, 0});
    model.Store.MemberJoints(0) = {late, early, middle};
    model.Store.MemberJoints(1) = {MakeMirrorJoint(middle), MakeMirrorJoint(late),
                                   MakeMirrorJoint(early)};
}

struct Numbers
{
    QStringList Names;
    std::vector<int32_t> Own;
    std::vector<int32_t> Partner;
    bool operator==(const Numbers &) const = default;
};

Numbers NumbersOf(const Model &model)
{
    Numbers numbers;
    for (int m = 0; m < model.Store.MemberCount(); ++m) {
        for (const TGL &joint : model.Store.MemberJoints(m)) {
            numbers.Names.append(joint.Name);
            numbers.Own.push_back(joint.PointA.Partner);
            numbers.Partner.push_back(joint.PointB.Partner);
        }
    }
    return numbers;
}

TEST(JointNumbering, AChangeAfterANumberingIsNumberedAsAFreshModelNumbersIt)
{
    struct Change
    {
        const char *what;
        std::function<void(ModelStore &)> apply;
    };
    const Change changes[] = {
        {"nothing", [](ModelStore &) {}},
        {"a position that moves the joint first",
         [](ModelStore &store) {
             store.MemberJoints(0)[2].PointA.Position = 0.1;
             store.MemberJoints(1)[2].PointB.Position = 0.1;
         }},
        {"a joint switched off",
         [](ModelStore &store) { store.MemberJoints(0)[0].Active = false; }},
        {"a number overwritten",
         [](ModelStore &store) { store.MemberJoints(0)[1].PointA.Partner = 7; }},
        {"a link overwritten",
         [](ModelStore &store) { store.MemberJoints(1)[0].PointB.Partner = 9; }},
        {"a mirror dropped",
         [](ModelStore &store) {
             std::vector<TGL> &mirrors = store.MemberJoints(1);
             mirrors.erase(mirrors.begin());
         }},
        {"an entry appended",
         [](ModelStore &store) {
             const TGL joint = NamedJoint("new", {0, 0.2, 0, 0}, {1, 0.9, 0, 0});
             store.MemberJoints(0).push_back(joint);
             store.MemberJoints(1).push_back(MakeMirrorJoint(joint));
         }},
        {"a mirror moved to another member",
         [](ModelStore &store) { store.MemberJoints(1)[1].PointA.Member = 0; }},
        {"a member without joints appended",
         [](ModelStore &store) {
             const int member = store.AppendMember();
             store.MemberViewRecords(member) = "E0;0;0;0;300;300;100;90;0;0;";
         }},
    };
    for (const Change &change : changes) {
        SCOPED_TRACE(change.what);
        Model numbered;
        AddJoints(numbered);
        numbered.Joints.SortAndNumberJoints();
        change.apply(numbered.Store);
        // The same lists in a model that never numbered them.
        Model scratch;
        scratch.Store.FrameMode = true;
        scratch.Store.Members = numbered.Store.Members;
        scratch.Joints.SortAndNumberJoints();
        numbered.Joints.SortAndNumberJoints();

        EXPECT_EQ(NumbersOf(numbered), NumbersOf(scratch));
    }
}

} // namespace
