#include "collab_payslip/interfaccia/conguaglio_flag_sub.hpp"

#include <cstring>
#include <vector>

#include "collab_payslip/causali/rate_addizionali_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "collab_payslip/imposta/conguaglio_differito_sub.hpp"
#include "collab_payslip/imposta/marche_conguaglio_sub.hpp"
#include "collab_payslip/interfaccia/cornice_esportazione_sub.hpp"
#include "collab_payslip/interfaccia/sequenza_busta_sub.hpp"
#include "collab_payslip/testata/anno_conguaglio_sub.hpp"
#include "collab_payslip/testata/caricamento_dati_sub.hpp"
#include "collab_payslip/testata/contratto_busta_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/home/tracciato_host_busta.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace ns = pds::sub_numerica;
namespace bh = pds::busta_host;
namespace bho = pds::busta_host_operazione;

bool vuoto(char c) {
    return c == ' ' || c == '\0';
}

// The collaborator's numeric sheet of his master's year: false when it cannot be read.
bool schedaNumerica(const CalcoloBustaSubContext* ctx, const char* busta,
                    std::vector<char>& scheda) {
    scheda.assign(LUNGHEZZA_RECORD, '\0');
    return labor::files::fnLAVAccessoNumericaDipendentiW32(
               scheda.data(), pds::intero(ctx->anagrafica, sd::SD_ANNO),
               pds::intero(busta, sb::SB_COLLABORATORE), 1, 0) == 0;
}

// The payslip no longer makes the adjustment: no INAIL on it, no adjustment kind, no results.
void ritiraConguaglio(CalcoloBustaSubContext* ctx) {
    char* b = ctx->busta;
    pds::setLettera(b, sb::SB_PRESENZA_219, 'N');
    pds::setLettera(b, sb::SB_CONGUAGLIO, ' ');
    ctx->tipoConguaglio = ' ';
    sbAzzeraDatiConguaglio(ctx);
}

}  // namespace

void sbSettaFlagTipoConguaglioSub(CalcoloBustaSubContext* ctx, char* busta) {
    pds::setLettera(busta, sb::SB_REGISTRATA, '1');
    const int annoFiscale = pds::intero(busta, sb::SB_ANNO_DETRAZIONI);
    const bool conguaglio = pds::lettera(busta, sb::SB_CONGUAGLIO) == 'C';
    std::vector<char> scheda;
    if (conguaglio && annoFiscale >= 2003 && annoFiscale <= 2006) {
        if (vuoto(pds::lettera(busta, sb::SB_RIPROPORZIONE_NO_TAX_AREA)) &&
            schedaNumerica(ctx, busta, scheda))
            pds::setLettera(
                busta, sb::SB_RIPROPORZIONE_NO_TAX_AREA,
                pds::lettera(scheda.data(), ns::NS_NO_TAX_AREA_BASE_PER_GIORNI) == 'S' ? 'N' : 'S');
    } else if (conguaglio && annoFiscale >= 2007) {
        pds::setLettera(busta, sb::SB_RIPROPORZIONE_NO_TAX_AREA, ' ');
        if (vuoto(pds::lettera(busta, sb::SB_DETRAZIONE_MINIMA)) &&
            schedaNumerica(ctx, busta, scheda))
            pds::setLettera(busta, sb::SB_DETRAZIONE_MINIMA,
                            pds::lettera(scheda.data(), ns::NS_DETRAZIONE_MINIMA));
    } else {
        pds::setLettera(busta, sb::SB_RIPROPORZIONE_NO_TAX_AREA, ' ');
        pds::setLettera(busta, sb::SB_DETRAZIONE_MINIMA, ' ');
    }
}

int fnBustaSuccessivaChiusaSub(CalcoloBustaSubContext* /*ctx*/, const char* busta) {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) return 0;
    const int anno = pds::intero(busta, sb::SB_ANNO);
    const int collaboratore = pds::intero(busta, sb::SB_COLLABORATORE);
    const int mese = pds::intero(busta, sb::SB_MESE);
    const char genere = pds::lettera(busta, sb::SB_GENERE);
    const int numero = pds::intero(busta, sb::SB_NUMERO);
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), sb::SB_TIPO, 'B');
    pds::setIntero(r.data(), sb::SB_ANNO, anno);
    pds::setIntero(r.data(), sb::SB_COLLABORATORE, collaboratore);
    pds::setIntero(r.data(), sb::SB_MESE, mese);
    for (int rc = buste.leggiDaChiave(r); rc == 0; rc = buste.leggiSuccessivo(r)) {
        const char* x = r.data();
        if (pds::lettera(x, sb::SB_TIPO) != 'B' || pds::intero(x, sb::SB_ANNO) != anno ||
            pds::intero(x, sb::SB_COLLABORATORE) != collaboratore)
            break;
        const char suoGenere = pds::lettera(x, sb::SB_GENERE);
        if (suoGenere != 'A' && suoGenere != 'B') continue;
        const bool successiva = pds::intero(x, sb::SB_MESE) > mese ||
                                (suoGenere == genere && pds::intero(x, sb::SB_NUMERO) > numero);
        if (successiva && pds::lettera(x, sb::SB_STATO_PAGAMENTO) == 'E') return 1;
    }
    return 0;
}

int fnControllaFlagConguaglioSub(CalcoloBustaSubContext* ctx, char* /*altriDati*/, char risposta) {
    char* b = ctx->busta;
    if (pds::lettera(b, sb::SB_CONGUAGLIO_RICHIESTO) != 'S') {
        ritiraConguaglio(ctx);
        if (risposta == 'S') {
            sbEliminaRighePersonalizzazioneTipoSub(ctx, "ACCSOS", '+');
            sbEliminaRighePersonalizzazioneSub(ctx, "COMACC");
            sbAssicuraRigaComaccSub(ctx);
        }
        sbSettaFlagTipoConguaglioSub(ctx, b);
        return 0;
    }
    if (pds::lettera(b, sb::SB_STATO_PAGAMENTO) == 'E') {
        pds::setLettera(b, sb::SB_CONGUAGLIO_RICHIESTO, 'N');
        ritiraConguaglio(ctx);
        return 1;
    }
    int esito = 0;
    if (fnConguaglioAnnoPrecedente(b, ctx->ditta) == 0 ||
        pds::lettera(b, sb::SB_FINE_COLLABORAZIONE) == 'S') {
        if (fnContaBustePrecedentiSub(ctx, b) != 0) {
            pds::setLettera(b, sb::SB_CONGUAGLIO_RICHIESTO, 'N');
            ritiraConguaglio(ctx);
            return 2;
        }
        esito = fnBustaSuccessivaChiusaSub(ctx, b) != 0 ? 3 : 0;
    }
    pds::setLettera(b, sb::SB_CONGUAGLIO, 'C');
    ctx->tipoConguaglio = 'C';
    fnDomandaInailContrattoBustaSub(ctx->anagrafica, b, 0);
    sbSettaFlagTipoConguaglioSub(ctx, b);
    return esito;
}

void sbControllaContributiInailSub(CalcoloBustaSubContext* ctx, int quale) {
    char* b = ctx->busta;
    if (fnDomandaInailContrattoBustaSub(ctx->anagrafica, b, quale) == -2) return;
    pds::setLettera(b, sb::SB_CONGUAGLIO_RICHIESTO, 'S');
    sbSettaFlagTipoConguaglioSub(ctx, b);
}

int32_t fnAzzeraConguaglio(void** ambiente, char* hostRecord) {
    return conContesto(ambiente, hostRecord, 0, [](CalcoloBustaSubContext* ctx) {
        const int esito = sbAzzeraDatiConguaglio(ctx);
        sbAzzeraDatiDifferitoSub(ctx, ctx->altriDati);
        return esito;
    });
}

void sbSettaFlagTipoConguaglio(void** ambiente, char* hostRecord) {
    conContesto(ambiente, hostRecord, 0, [](CalcoloBustaSubContext* ctx) {
        sbSettaFlagTipoConguaglioSub(ctx, ctx->busta);
        return 0;
    });
}

int32_t fnControllaFlagConguaglio(void** ambiente, char* hostRecord) {
    return conContesto(ambiente, hostRecord, 0, [hostRecord](CalcoloBustaSubContext* ctx) {
        char* op = pds::host_busta::host::operazione(hostRecord);
        if (fnCaricaDatiCalcoloSub(ctx, pds::intero(ctx->busta, sb::SB_ANNO), ctx->altriDati) != 0)
            return 1;
        const int esito =
            fnControllaFlagConguaglioSub(ctx, ctx->altriDati, *pds::posto(op, bho::BHO_BUFFER_1));
        *pds::posto(op, bho::BHO_SEGNO_CONGUAGLIO_FISCALE) = ctx->tipoConguaglio;
        return esito;
    });
}

void sbControllaContrINAIL(void** ambiente, char* hostRecord) {
    conContesto(ambiente, hostRecord, 0, [hostRecord](CalcoloBustaSubContext* ctx) {
        sbControllaContributiInailSub(ctx,
                                      pds::host_busta::leggiParola(hostRecord, bh::BH_ARGOMENTO_1));
        return 0;
    });
}

}  // namespace kal::collab
