#include "collab_payslip/interfaccia/data_nascita_figli_sub.hpp"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/detrfam.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/detrfam_membri.hpp"

namespace kal::collab {

namespace {

namespace df = pds::detrfam;
namespace sb = pds::sub_buste;

constexpr int DIMENSIONE_RECORD = 2048;

bool vuoto(std::string_view testo) {
    return testo.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos;
}

}  // namespace

void sbControllaDataNascitaFigliSub(int ditta, const char* busta) {
    const std::string percorso = fmt::format("/usr/sub/{:04d}/detrfam", ditta);
    std::vector<char> membro(DIMENSIONE_RECORD, '\0');
    int handle = -1;
    while (labor::fnLeggiDetrfamSuccessivo(
               percorso.c_str(), &handle, pds::intero(busta, sb::SB_ANNO),
               pds::intero(busta, sb::SB_COLLABORATORE), membro.data()) == 1) {
        const char parentela = pds::lettera(membro.data(), df::DF_PARENTELA);
        if ((parentela == 'P' || parentela == 'F') &&
            pds::data(membro.data(), df::DF_DATA_NASCITA) == 0 &&
            vuoto(pds::testo(membro.data(), df::DF_CODICE_FISCALE))) {
            fnMessaggioSub(0, 0, 0, 12,
                           "Risultano presenti in anagrafica del dipendente familiari identificati "
                           "come figli per i quali non \xe8 possibile risalire alla data di "
                           "nascita.");
            break;
        }
    }
    if (handle >= 0) isam::isamcl(handle);
}

}  // namespace kal::collab
