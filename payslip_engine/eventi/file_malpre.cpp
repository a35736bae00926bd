/*
 * Tells whether an event record belongs to the sickness and injury classes, by looking up its
 * class text in a fixed list.
 */
#include "payslip_engine/eventi/file_malpre.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/copia_variazione.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/testata/guardie_fiscali.hpp"
#include "payslip_engine/testata/variazione_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/env/ambiente.hpp"

namespace kal::payslip {

namespace {

namespace ev = pds::eventi;

// Compares whole strings, so a value that differs in length or case does not match.
bool unoDi(std::string_view v, std::initializer_list<std::string_view> elenco) {
    for (std::string_view e : elenco)
        if (v == e) return true;
    return false;
}

}  // namespace

int fnIsClasseMalattiaInfortunio(const char* evento) {
    // The list is the single place that decides which classes qualify. A class left out of it, or
    // an empty one, answers 0.
    return unoDi(pds::testo(evento, ev::EV_MARCA),
                 {"MAL", "MAO", "MAF", "MAS", "EMO", "RIE", "RIS", "RIC", "INF", "MAP", "RIN"})
               ? 1
               : 0;
}

}  // namespace kal::payslip
