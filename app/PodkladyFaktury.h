// What the penalty invoice takes from the window of the completed calculation.
#pragma once

#include <string>
#include <vector>

struct PodkladyFaktury {
    int druhIndex = -1; // the rate-kind box's position at printing time, -1 for none
    // The progressive calculation's payment table: amount, date, balance, interest.
    std::vector<std::string> List1, List2, List3, List4;
};
