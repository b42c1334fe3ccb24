// The maker's addresses: web site, technical-support page and support e-mail.
#pragma once

namespace adresy {
inline const char* const web = "https://www.kalvion.cz/";
inline const char* const podpora = "https://www.kalvion.cz/techhelp.htm";
inline const char* const email = "podpora@kalvion.cz";
inline const char* const vyrobce = "Tarnel v.o.s.";
} // namespace adresy
