#pragma once
// The desk-wide title of the message boxes that take it; empty until the editor or a job sets it.

#include <string>

namespace kal::desk {

const std::string& TitoloApplicazione();
void ImpostaTitoloApplicazione(std::string titolo);

}  // namespace kal::desk
