#include "ThinWalledShearCentre.h"

#include "ThinWalledProfile.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double ShortestLength = 1e-9;

// The lever of a piece of wall from S to E about the centroid C, as the
// moment sums take it: the piece's length times the distance of C from its
// line, negative when C lies to the left of the way.
double Lever(const WalkNode &S, const WalkNode &E, double Cx, double Cy)
{
    const double L = std::max(std::hypot(E.x - S.x, E.y - S.y), ShortestLength);
    const double rho = PointLineDistance(Cx, Cy, S.x, S.y, E.x, E.y);
    const double s = rho > 0 ? -1.0 : 1.0;
    return s * L * std::fabs(rho);
}

// The levers summed along the way so far, of each piece as it was walked
// and of each piece walked the other way. A return walks back over the
// pieces between its place and the end: its own levers are the other-way
// levers of those pieces, and theirs are its other-way levers.
struct LeverSums
{
    long double Along = 0;
    long double Against = 0;
};

class SecondWalk
{
public:
    SecondWalk(const ThinWalledWalk &walk, const TJI &r)
        : nodes_(walk.Nodes), moves_(walk.Moves), f_(static_cast<double>(r.f)), Cx_(r.xM),
          Cy_(r.yM), Ux_(Cx_ + 20 * std::cos(f_)), Uy_(Cy_ + 20 * std::sin(f_)),
          Vx_(Cx_ - 20 * std::sin(f_)), Vy_(Cy_ + 20 * std::cos(f_)), atEnd_(moves_.size()),
          firstBack_(moves_.size())
    {
    }

    void Run(TJI &r)
    {
        for (size_t m = 1; m < moves_.size(); ++m) {
            if (moves_[m].Return)
                Return(m);
            else
                Wall(nodes_[moves_[m - 1].Node], nodes_[moves_[m].Node]);
            atEnd_[m] = sums_;
        }
        const double a = (K1_ + M1_) / r.Ju;
        const double b = (K2_ + M2_) / r.Jv;
        r.xC = a * std::cos(f_) - b * std::sin(f_);
        r.yC = b * std::cos(f_) + a * std::sin(f_);
    }

private:
    // A wall from S to E with E's thickness; one of negative thickness adds
    // nothing, but a return that walks back over it does.
    void Wall(const WalkNode &S, const WalkNode &E)
    {
        sums_.Along += Lever(S, E, Cx_, Cy_);
        sums_.Against += Lever(E, S, Cx_, Cy_);
        const double t = E.t;
        if (t < 0) return;
        const double dx = E.x - S.x;
        const double dy = E.y - S.y;
        const double L = std::max(std::hypot(dx, dy), ShortestLength);
        const double dA = L * t;
        const double Ib = t * L * L * L / 12;
        const double Mx = (S.x + E.x) / 2;
        const double My = (S.y + E.y) / 2;
        const double d = WallDirection(dx, dy);
        const double rho = PointLineDistance(Cx_, Cy_, S.x, S.y, E.x, E.y);
        const double s = rho > 0 ? -1.0 : 1.0;
        const double rhoA = std::fabs(rho);
        const double w = PointLineDistance(Mx, My, Cx_, Cy_, Ux_, Uy_);
        const double u = PointLineDistance(Mx, My, Cx_, Cy_, Vx_, Vy_);
        const double phi = d - s * Pi / 2 - f_;
        K1_ += std::cos(phi) * Ib * rhoA;
        K2_ += std::sin(phi) * Ib * rhoA;
        const double Q1new = Q1_ + dA * w;
        M1_ += s * (Q1_ + Q1new) * L * rhoA / 2;
        Q1_ = Q1new;
        const double Q2new = Q2_ + dA * u;
        M2_ += s * (Q2_ + Q2new) * L * rhoA / 2;
        Q2_ = Q2new;
    }

    // Walls of thickness 0 back to an earlier place: the static moments stay
    // as they are, and every piece adds them times its lever.
    void Return(size_t m)
    {
        const WalkMove &move = moves_[m];
        const WalkNode &end = nodes_[moves_[m - 1].Node];
        const WalkNode &before = nodes_[NodeBefore(moves_, m - 1, 1)];
        firstBack_[m] = {sums_.Along + Lever(end, before, Cx_, Cy_),
                         sums_.Against + Lever(before, end, Cx_, Cy_)};
        const LeverSums &place = SumsAt(move.Back);
        const long double back = sums_.Against - place.Against;
        M1_ += static_cast<double>(Q1_ * back);
        M2_ += static_cast<double>(Q2_ * back);
        sums_ = {sums_.Along + back, sums_.Against + (sums_.Along - place.Along)};
    }

    const LeverSums &SumsAt(WalkPlace place) const
    {
        return place.After == 0 ? atEnd_[place.Move] : firstBack_[place.Move + 1];
    }

    const std::vector<WalkNode> &nodes_;
    const std::vector<WalkMove> &moves_;
    const double f_;
    const double Cx_, Cy_, Ux_, Uy_, Vx_, Vy_;
    double Q1_ = 0, Q2_ = 0, M1_ = 0, M2_ = 0, K1_ = 0, K2_ = 0;
    LeverSums sums_;
    // The sums at the end of every move, and at the first point each return
    // passes on its way back: the places a later return may go back to.
    std::vector<LeverSums> atEnd_;
    std::vector<LeverSums> firstBack_;
};

} // namespace

void ShearCentre(const ThinWalledWalk &walk, TJI &r)
{
    SecondWalk(walk, r).Run(r);
}
