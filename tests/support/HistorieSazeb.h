// ČNB histories, in the ČNB's line form without the header, that the shipped rate
// files agree with.
#pragma once

#include <string>

namespace kalvion::test {

// The histories behind the shipped files, each change on the day it took effect
// where that day is known. While the discount rate was the repo rate less one point
// (from August 2004 to August 2009, and from November 2021 on), every discount change
// is a repo change of the same day; between the two, only the rate on each
// half-year's first day is known, so those changes stand on that day. The newest is
// the unconfirmed change of 19 June 2026 behind the row of 1 July 2026. A discount
// change starts every period of cnb.dat.
inline const std::string repoZDat =
    "20040827|2,50\n20050128|2,25\n20050401|2,00\n20050429|1,75\n20051031|2,00\n"
    "20060728|2,25\n20060929|2,50\n20070601|2,75\n20070727|3,00\n20070831|3,25\n"
    "20071130|3,50\n20080208|3,75\n20080808|3,50\n20081107|2,75\n20081218|2,25\n"
    "20090206|1,75\n20090511|1,50\n20090807|1,25\n"
    "20100101|1,00\n20100701|0,75\n20120701|0,50\n20130101|0,05\n20180101|0,50\n"
    "20180701|1,00\n20190101|1,75\n20190701|2,00\n20200701|0,25\n20210701|0,50\n"
    "20211105|2,75\n20211223|3,75\n20220204|4,50\n20220401|5,00\n20220506|5,75\n"
    "20220623|7,00\n20231222|6,75\n20240209|6,25\n20240321|5,75\n20240503|5,25\n"
    "20240628|4,75\n20240802|4,50\n20240926|4,25\n20241108|4,00\n20250207|3,75\n"
    "20250509|3,50\n20260619|3,75\n";
inline const std::string diskontZDat =
    "19930101|9,50\n19930610|8,00\n19981223|7,50\n20040625|1,25\n20040827|1,50\n"
    "20050128|1,25\n20050401|1,00\n20050429|0,75\n20051031|1,00\n20060728|1,25\n"
    "20060929|1,50\n20070601|1,75\n20070727|2,00\n20070831|2,25\n20071130|2,50\n"
    "20080208|2,75\n20080808|2,50\n20081107|1,75\n20081218|1,25\n20090206|0,75\n"
    "20090511|0,50\n20090807|0,25\n20121001|0,10\n20121102|0,05\n20180803|0,25\n"
    "20180927|0,50\n20181102|0,75\n20190503|1,00\n20200207|1,25\n20200317|0,75\n"
    "20200327|0,05\n20211001|0,50\n20211105|1,75\n20211223|2,75\n20220204|3,50\n"
    "20220401|4,00\n20220506|4,75\n20220623|6,00\n20231222|5,75\n20240209|5,25\n"
    "20240321|4,75\n20240503|4,25\n20240628|3,75\n20240802|3,50\n20240926|3,25\n"
    "20241108|3,00\n20250207|2,75\n20250509|2,50\n20260619|2,75\n";

} // namespace kalvion::test
