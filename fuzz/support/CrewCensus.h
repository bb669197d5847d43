// Who is where, member by member: the census of the world targets. Counting members
// (testsupport::Census) misses a member lost while another is duplicated; this census
// follows each member by name through the crew vessels that carry them.
//
// A member aboard is known by the name on the roster. A crew vessel that appears in the
// operation in which a member leaves a roster carries that member (EVA, transfer);
// another crew vessel carries the member its name says ("Vask_code-name": what follows
// the five characters of the prefix and the code), or, for a
// transfer vessel found in a loaded scenario, the member its sender keeps in transfer
// (VASKSENT) or else someone not known ("?"). A member whose transfer vessel is gone
// while his sender still keeps him in transfer is counted with the sender. Names are
// compared by their letters and digits without regard to case, so that the spelling of
// a vessel name ("_" for a blank) does not count as another member.
#pragma once

#include "sim/Host.h"

#include <map>
#include <string>
#include <vector>

namespace fuzzsupport {

// What an operation may do besides moving members about.
struct CrewAllowance {
    int membersMade = 0;              // the add-crew dialog, crew vessels the target makes
    bool deadDropped = false;         // a reload leaves out members with a pulse of 0
    std::vector<std::string> removed; // identities taken away on purpose (a deleted vessel)
};

class CrewCensus {
  public:
    // Starts over from the world as it is: every crew vessel named for its member.
    void Reset(sim::Host& host, const std::vector<std::string>& stations);
    // Takes the world after an operation; answers what was lost or duplicated, or an
    // empty text. The census then holds the world as it is.
    std::string Update(sim::Host& host, const std::vector<std::string>& stations,
                       const CrewAllowance& allow);
    // The member a crew vessel carries, as the census knows it.
    std::string IdentityOf(const std::string& vesselName) const;
    // A transfer vessel deleted while its sender waits for it: its member stays with the
    // sender for as long as the sender keeps him in transfer, and must then be aboard
    // again (or wherever else the census finds him).
    void KeepWithSender(const std::string& vesselName, const std::string& sender);

    static std::string Normal(const std::string& name);
    static std::string FromVesselName(const std::string& vesselName);
    static std::string Identity(sim::Host& host, const std::vector<std::string>& stations,
                                const std::string& vesselName);

  private:
    struct Roster {
        std::multimap<std::string, bool> members; // identity -> dead
    };
    static Roster TakeRosters(sim::Host& host, const std::vector<std::string>& stations);
    static std::vector<std::string> CrewVessels(sim::Host& host);

    Roster aboard_;
    std::map<std::string, std::string> vessels_;    // crew vessel name -> identity
    std::map<std::string, std::string> withSender_; // transfer vessel gone -> its sender
};

} // namespace fuzzsupport
