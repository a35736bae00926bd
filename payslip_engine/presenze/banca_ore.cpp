#include "payslip_engine/presenze/banca_ore.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/labor/commonsvc1.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace dip = pds::dip;
namespace tc = pds::tabco;

constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";
constexpr int LIVELLO_RIFIUTO = 32;

enum class Banca { Nessuna, Maturati, Goduti, FineRapporto, MeseRecupero, Scelta };

// The hours-bank kind of an item by its personalisation: the accrued and the taken rest are
// compared on the code and the blank after it, the paid-out kinds on their five letters.
Banca tipoBanca(const char* definizione) {
    const std::string_view p = pds::testo(definizione, ca::CA_CLASSE);
    if (p.substr(0, 6) == "STFIG ") return Banca::Maturati;
    if (p.substr(0, 6) == "GORIP ") return Banca::Goduti;
    if (p.substr(0, 5) == "NGORI") return Banca::FineRapporto;
    if (p.substr(0, 5) == "AGORI") return Banca::MeseRecupero;
    if (p.substr(0, 5) == "MGORI") return Banca::Scelta;
    return Banca::Nessuna;
}

int rifiuta(int modo, const char* testo) {
    if (modo == 0)
        labor::commonsvc1::KalLog(0, 0, 0, LIVELLO_RIFIUTO, testo, nullptr);
    else if (modo == 1)
        fnMessaggioBusta(6, 19, 0, 12, testo);
    return -1;
}

// The employee's contract record ('1', contract code and letter of the master); false when the
// contract table holds none.
bool leggiContratto(const char* anagrafica, std::vector<char>& contratto) {
    contratto.assign(DIMENSIONE_RECORD, ' ');
    pds::setLettera(contratto.data(), tc::TC_TIPO, '1');
    std::memcpy(pds::posto(contratto.data(), tc::TC_CONTRATTO),
                pds::posto(anagrafica, dip::DIP_CONTRATTO), tc::TC_CONTRATTO.lunghezza);
    pds::setLettera(contratto.data(), tc::TC_LIVELLO, pds::lettera(anagrafica, dip::DIP_LIVELLO));
    return labor::svc4::LeggiArchivioLire_Euro(0, 0, '1', ARCHIVIO_TABCO, contratto.data(), 1) ==
           1;
}

}  // namespace

int fnControllaCausaleBancaOre(CalcoloBustaContext* ctx, const char* definizione, int modo) {
    const Banca tipo = tipoBanca(definizione);
    if (tipo == Banca::Nessuna) return 0;
    if (pds::lettera(definizione, ca::CA_UNITA) != 'H')
        return rifiuta(modo,
                       "Le causali utilizzate per la banca ore vanno utilizzate sempre su base "
                       "oraria.");
    const char* anagrafica = ctx->anagraficaDipendente;
    if (pds::lettera(anagrafica, dip::DIP_AVVISO_RIPOSO_COMPENSATIVO) != 'S')
        return rifiuta(modo,
                       "Non \xe8 stata attivata la gestione della banca ore nella scheda anagrafica "
                       "del dipendente.");
    std::vector<char> contratto;
    switch (tipo) {
        case Banca::Goduti:
            // Without hours entered there is nothing to weigh against the rest still available.
            return 0;
        case Banca::MeseRecupero: {
            int mese = pds::intero(anagrafica, dip::DIP_MESE_RIPOSO_COMPENSATIVO);
            if (mese == 0 && leggiContratto(anagrafica, contratto))
                mese = pds::intero(contratto.data(), tc::TC_MESE_RIPOSO_COMPENSATIVO);
            if (mese == pds::intero(ctx->recordBusta, bu::BU_MESE)) return 0;
            return rifiuta(modo,
                           "La causale non pu\xf2 essere inserita manualmente poich\xe8 la sua gestione "
                           "dipende dalla presenza del mese di recupero sul contratto o sulla "
                           "scheda anagrafica del dipendente. E' possibile utilizzare le causali "
                           "con le personalizzazioni MGORI1/2/3.");
        }
        case Banca::FineRapporto:
            if (pds::lettera(ctx->recordBusta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S') return 0;
            return rifiuta(modo,
                           "La causale non pu\xf2 essere inserita manualmente poich\xe8 la sua gestione "
                           "dipende dalla presenza di un fine rapporto in busta paga.");
        default:
            break;
    }
    if (tipo != Banca::Maturati || !leggiContratto(anagrafica, contratto)) return 0;
    // A yearly bank sets the rest aside when the year's totals are reset, never from a row.
    if (!pds::dec(contratto.data(), tc::TC_PERCENTUALE_BANCA_ORE).zero() &&
        pds::lettera(contratto.data(), tc::TC_TIPO_PERCENTUALE_BANCA_ORE) == 'A')
        return rifiuta(modo,
                       "Si \xe8 optato per l'istituto della banca ore annuale in %, di conseguenza "
                       "non \xe8 possibile utilizzare le causali con personalizzazioni STFIG -> "
                       "Riposi compensativi maturati, in quanto l'accantonamento verr\xe0 effettuato "
                       "annualmente in fase di azzeramento progressivi annuali.");
    return 0;
}

}  // namespace kal::payslip
