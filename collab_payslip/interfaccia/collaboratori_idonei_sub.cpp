#include "collab_payslip/interfaccia/collaboratori_idonei_sub.hpp"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/impostazione_contesto_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/testata/fine_collaborazione_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/home/tracciato_host_busta.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/contratt.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace co = pds::contratt;
namespace bh = pds::busta_host;
namespace host = pds::host_busta::host;

constexpr int PUNTEGGIO_IDONEO = 7;
constexpr int PUNTEGGIO_CON_BUSTA = 3;

std::string percorsoDitta(int azienda, const char* archivio) {
    return fmt::format("/usr/sub/{:04d}/{}", azienda, archivio);
}

// 1 when the payslip of `busta`'s key exists for the collaborator in `archivio`, or the archive
// cannot be opened (told); else 0.
int esisteBusta(const std::string& archivio, const char* busta, int collaboratore) {
    isam::ArchivioAperto buste(archivio, 'r', 'm');
    if (!buste) {
        sbErroreSub(fmt::format("Errore <{}> in apertura archivio: buste", buste.errore()));
        return 1;
    }
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), sb::SB_TIPO, 'B');
    for (const pds::Campo* c : {&sb::SB_ANNO, &sb::SB_MESE, &sb::SB_GENERE, &sb::SB_NUMERO})
        pds::copia(r.data(), busta, *c);
    pds::setIntero(r.data(), sb::SB_COLLABORATORE, collaboratore);
    return buste.leggiEsatto(r) == 0 ? 1 : 0;
}

// The score of the collaborator for the payslip (7 eligible, 3 eligible but with the payslip
// already there); `contratto` (int codice, int quale) and `esiste` (int collaboratore) answer for
// the company in question.
template <class Contratto, class Esiste>
int punteggio(const char* anagrafica, const char* busta, Contratto contratto, Esiste esiste) {
    int p = fnCollaboratoreInForzaSub(anagrafica) ? 1 : 0;
    const int riferimento1 = pds::intero(busta, sb::SB_CODICE_RIFERIMENTO_1);
    const int riferimento2 = pds::intero(busta, sb::SB_CODICE_RIFERIMENTO_2);
    if (riferimento1 == 0 || contratto(riferimento1, 0) != 0) ++p;
    if (riferimento2 == 0 || contratto(riferimento2, 1) != 0) ++p;
    if (esiste(pds::intero(anagrafica, sd::SD_CODICE)) == 0) p += 4;
    return p;
}

}  // namespace

bool fnCollaboratoreInForzaSub(const char* anagrafica) {
    switch (pds::lettera(anagrafica, sd::SD_STATO)) {
        case '1':
        case '2':
        case '4':
        case '6':
            return true;
        case '5':
            return pds::data(anagrafica, sd::SD_DATA_CESSAZIONE) == 0;
        default:
            return false;
    }
}

int fnContrattoConCodiceArchivioSub(const char* contratti, int anno, int collaboratore,
                                    int codice, int quale) {
    isam::ArchivioAperto archivio(contratti, 'r', 'm');
    if (!archivio) {
        sbErroreSub(fmt::format("Errore <{}> in apertura archivio: contratt", archivio.errore()));
        return 0;
    }
    const pds::Campo& campo = quale == 1 ? co::CO_CODICE_283 : co::CO_CODICE_281;
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), co::CO_TIPO, 'A');
    pds::setIntero(r.data(), co::CO_ANNO, anno);
    pds::setIntero(r.data(), co::CO_COLLABORATORE, collaboratore);
    for (int rc = archivio.leggiDaChiave(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
        const char* c = r.data();
        if (pds::lettera(c, co::CO_TIPO) != 'A' || pds::intero(c, co::CO_ANNO) != anno ||
            pds::intero(c, co::CO_COLLABORATORE) != collaboratore)
            break;
        const int suo = pds::intero(c, campo);
        if (suo != 0 && suo == codice) return 1;
    }
    return 0;
}

int fnContrattoConCodiceSub(CalcoloBustaSubContext* ctx, int collaboratore, int codice,
                            int quale) {
    return fnContrattoConCodiceArchivioSub("contratt", pds::intero(ctx->busta, sb::SB_ANNO),
                                           collaboratore, codice, quale);
}

int fnContrattoConCodiceDittaSub(int azienda, int anno, int collaboratore, int codice, int quale) {
    return fnContrattoConCodiceArchivioSub(percorsoDitta(azienda, "contratt").c_str(), anno,
                                           collaboratore, codice, quale);
}

int fnCercaCollaboratoreIdoneoSub(CalcoloBustaSubContext* ctx, int tipo) {
    isam::ArchivioAperto collaboratori("dip", 'r', 'm');
    if (!collaboratori) {
        sbErroreSub(fmt::format("Errore <{}> in apertura archivio: dip", collaboratori.errore()));
        return 0;
    }
    const int anno = pds::intero(ctx->busta, sb::SB_ANNO);
    // The start of the walk, from the master in the context: its code, its surname and first
    // name, or its second code, in the payslip's year.
    std::vector<char> r(static_cast<std::size_t>(collaboratori.lunghezzaRecord()), '\0');
    const char* partenza = ctx->anagrafica;
    pds::setLettera(r.data(), sd::SD_TIPO, 'A');
    pds::setIntero(r.data(), sd::SD_ANNO, anno);
    if (tipo == 1) {
        pds::copia(r.data(), partenza, sd::SD_COGNOME);
        pds::copia(r.data(), partenza, sd::SD_NOME);
    } else if (tipo == 2) {
        pds::copia(r.data(), partenza, sd::SD_CODICE_2);
    } else {
        pds::copia(r.data(), partenza, sd::SD_CODICE);
    }
    // The orders by name and by second code hold a year's records together; the order by code
    // holds every year's records of a collaborator together.
    const int chiave = tipo == 1   ? pds::dip::CHIAVE_NOMINATIVO
                       : tipo == 2 ? pds::dip::CHIAVE_SECONDO_CODICE
                                   : 0;
    if (const int e = chiave != 0 ? collaboratori.selezionaChiave(chiave) : 0; e != 0) {
        sbErroreSub(fmt::format("Errore <{}> in lettura archivio: dip", e));
        return 0;
    }
    int esito = 2;
    bool conBusta = false;
    for (int rc = collaboratori.leggiDaChiave(r); rc == 0; rc = collaboratori.leggiSuccessivo(r)) {
        const char* a = r.data();
        if (pds::lettera(a, sd::SD_TIPO) != 'A') break;
        if (pds::intero(a, sd::SD_ANNO) != anno) {
            if (chiave != 0) break;
            continue;
        }
        const int p = punteggio(
            a, ctx->busta,
            [&](int codice, int quale) {
                return fnContrattoConCodiceSub(ctx, pds::intero(a, sd::SD_CODICE), codice, quale);
            },
            [&](int collaboratore) { return esisteBusta("buste", ctx->busta, collaboratore); });
        if (p == PUNTEGGIO_IDONEO) {
            std::memcpy(ctx->anagrafica, a, LUNGHEZZA_RECORD);
            esito = 1;
            break;
        }
        if (p == PUNTEGGIO_CON_BUSTA) {
            conBusta = true;
            pds::setIntero(ctx->anagrafica, sd::SD_CODICE, 0);
            pds::setIntero(ctx->anagrafica, sd::SD_CODICE_2, 0);
            pds::setTesto(ctx->anagrafica, sd::SD_COGNOME, "");
            pds::setTesto(ctx->anagrafica, sd::SD_NOME, "");
        }
    }
    return esito == 1 ? 1 : conBusta ? 3 : 2;
}

int fnCollaboratoreIdoneoSub(int azienda, const char* anagrafica, const char* busta) {
    const int anno = pds::intero(busta, sb::SB_ANNO);
    const int collaboratore = pds::intero(anagrafica, sd::SD_CODICE);
    const std::string buste = percorsoDitta(azienda, "buste");
    const int p = punteggio(
        anagrafica, busta,
        [&](int codice, int quale) {
            return fnContrattoConCodiceDittaSub(azienda, anno, collaboratore, codice, quale);
        },
        [&](int c) { return esisteBusta(buste, busta, c); });
    if (p != PUNTEGGIO_IDONEO) return 0;
    // A collaboration closed earlier in the year by a payslip of its end is not paid again.
    return fnLeggiBustaFineCollaborazioneSub(busta, collaboratore, nullptr, buste.c_str()) < 1 ? 1
                                                                                               : 0;
}

int32_t fnTrovaDipIdoneoSub(char* chiaveBusta, int32_t azienda, int32_t modo, int32_t tipo) {
    if (chiaveBusta == nullptr) return 0;
    auto ctx = std::make_unique<CalcoloBustaSubContext>();
    std::vector<char> record(host::DIMENSIONE, '\0');
    std::memcpy(pds::posto(record.data(), bh::BH_SLOT_BUSTA), chiaveBusta, LUNGHEZZA_RECORD);
    pds::host_busta::scriviParola(record.data(), bh::BH_AZIENDA, azienda);
    pds::host_busta::scriviParola(record.data(), bh::BH_MODO, modo);
    if (fnInizializzaContestoSub(ctx.get(), record.data(), 0) == 0) return 0;
    const int anno = pds::intero(ctx->busta, sb::SB_ANNO);
    const int dato = pds::intero(ctx->busta, sb::SB_COLLABORATORE);
    pds::setIntero(ctx->anagrafica, sd::SD_CODICE, dato);
    if (fnLeggiDittaSub(ctx->ditta, azienda) == 0) return 0;
    // The order by name starts from the given collaborator's names, the order by second code from
    // his second code: from blanks and 0 without one.
    if ((tipo == 1 || tipo == 2) && dato > 0) {
        std::vector<char> a(LUNGHEZZA_RECORD, '\0');
        if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(a.data(), anno, dato, 1, 1) == 0) {
            pds::copia(ctx->anagrafica, a.data(), sd::SD_COGNOME);
            pds::copia(ctx->anagrafica, a.data(), sd::SD_NOME);
            pds::copia(ctx->anagrafica, a.data(), sd::SD_CODICE_2);
        }
    }
    const int esito = fnCercaCollaboratoreIdoneoSub(ctx.get(), tipo);
    if (esito == 2)
        fnMessaggioSub(14, 23, 0, 12,
                       "Non esistono collaboratori in forza da selezionare per l'immissione della "
                       "busta paga.");
    if (esito != 1 && esito != 3) return 0;
    pds::setIntero(chiaveBusta, sb::SB_COLLABORATORE, pds::intero(ctx->anagrafica, sd::SD_CODICE));
    pds::copia(chiaveBusta, ctx->busta, sb::SB_CONGUAGLIO);
    return 1;
}

}  // namespace kal::collab
