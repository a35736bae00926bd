#include "payslip_engine/contributi/fondo_solidarieta_voce.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/impostazione_righe.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/bus_confs.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contributi/fondo_solidarieta_busta.hpp"
#include "payslip_engine/contributi/fondo_solidarieta_mesi.hpp"
#include "payslip_engine/contributi/soglia_dimensionale.hpp"
#include "payslip_engine/regole_comuni/fondo_solidarieta_busta.hpp"
#include "payslip_engine/testata/rapporti_lavoratore.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/busconfs.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace fs = pds::fonsol;

constexpr int CAUSALE_REGOLARIZZAZIONE_FONDO = 10452;
constexpr const char* ARCHIVIO_FONSOL = "/usr/pag/base/fonsol";
namespace bf = pds::busconfs;

}  // namespace

void sbCancellaDettaglioCausale10452(int azienda, const char* percorso, const char* busta) {
    char formato[LUNGHEZZA_PERCORSO] = {};
    if (percorso == nullptr) {
        if (fnPathArchivioBusConfs(azienda, formato) <= 0) return;
        percorso = formato;
    }
    fnCancellaRecordBusConfsBusta(percorso, busta, 'C');
}

void sbCausaleFondoSolidarieta10452(CalcoloBustaContext* ctx, char* altriDati) {
    const char* busta = ctx->recordBusta;
    char* nc = ctx->datiNuovoConguaglio;
    // 1.
    if (nc != nullptr) {
        pds::setDec(nc, ab::AB_NC_IMPORTO_FONDO, core::Dec{});
        pds::setDec(nc, ab::AB_NC_IMPORTO_FONDO_DIPENDENTE, core::Dec{});
    }
    std::vector<char> fondo(2048, '\0');
    if (fnLeggiTabellaFondoSolidarieta(
            std::atoi(ctx->codiceDittaTesto),
            pds::intero(ctx->recordDitta, pds::ditte::DT_FONDO_SOLIDARIETA),
            pds::intero(busta, bu::BU_POSIZIONE_INPS), fondo.data()) < 0)
        return;
    fnRimuoviRigheCodiceCausale(ctx, CAUSALE_REGOLARIZZAZIONE_FONDO);
    // 2. The item period against the payslip's.
    const int anno = pds::intero(fondo.data(), fs::FS_ANNO_VOCE);
    const int mese = pds::intero(fondo.data(), fs::FS_MESE_VOCE);
    const int annoBusta = pds::intero(busta, bu::BU_ANNO);
    const int meseBusta = pds::intero(busta, bu::BU_MESE);
    const bool settembre2022 = anno == 2022 && mese == 9;
    const bool stessoPeriodo = anno == annoBusta && mese == meseBusta;
    // October 2022 settles a September 2022 item period only without detail records of
    // September; September itself only without those of October.
    const char* anagrafica = ctx->anagraficaDipendente;
    const char* ditta = ctx->recordDitta;
    if (settembre2022 && stessoPeriodo &&
        fnDettagliFondoPresentiMese(ditta, anagrafica, busta, 10, 2022) == 1)
        return;
    if (!stessoPeriodo && !(settembre2022 && annoBusta == 2022 && meseBusta == 10 &&
                            fnDettagliFondoPresentiMese(ditta, anagrafica, busta, 9, 2022) == 0))
        return;
    // 3. Whether the payslip carries the settlement.
    const bool porta = fnBustaPortaFondoSolidarieta(ctx) == 1;
    // 4. The fund's family.
    const int codice = pds::intero(fondo.data(), fs::FS_CODICE);
    const std::string_view secondo = pds::testo(fondo.data(), fs::FS_CODICE_DM10_2);
    const bool apprendista = fnQualificaTipo6(pds::intero(busta, bu::BU_QUALIFICA)) == 1;
    const bool categoria =
        altriDati != nullptr && fnIsCodicePAPCM0M2(pds::posto(altriDati, ab::AB_CATEGORIA)) == 1;
    if (codice == 10020 || codice == 10021 || secondo == "L029" || secondo == "L030") {
        if (apprendista || categoria) return;
    } else if (codice == 10024) {
        if (!apprendista || !categoria) return;
    }
    // 5.
    if (!porta) return;
    // 6. The item months of the current relation, then of the person's earlier relations.
    StatoCausale10452 stato;
    stato.fondo = fondo.data();
    stato.busta = busta;
    stato.azienda = std::atoi(ctx->codiceDittaTesto);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int posizione = pds::intero(busta, bu::BU_POSIZIONE_INPS);
    sbScorriBusteCausale10452(stato.azienda, codice, posizione, dipendente, &stato);
    for (const int precedente : fnRapportiPrecedentiLavoratore(stato.azienda, anagrafica))
        sbScorriBusteCausale10452(stato.azienda, codice, posizione, precedente, &stato);
    // 7. The settled totals and the item.
    if (nc != nullptr) {
        pds::setDec(nc, ab::AB_NC_IMPORTO_FONDO, stato.totale);
        pds::setDec(nc, ab::AB_NC_IMPORTO_FONDO_DIPENDENTE, stato.dipendente);
    }
    char importo[7];
    stato.dipendente.salva(importo, 7);
    fnImpostaRigaCausaleDaCodice(ctx, busta, CAUSALE_REGOLARIZZAZIONE_FONDO, 'C', nullptr, importo,
                                 importo, 1);
}

void sbScorriBusteCausale10452(int azienda, int codiceFondo, int posizione, int dipendente,
                               StatoCausale10452* stato) {
    (void)azienda;
    (void)posizione;
    std::vector<char> fondo(DIMENSIONE_RECORD, '\0');
    pds::setLettera(fondo.data(), fs::FS_TIPO, 'F');
    if (labor::svc4::LeggiArchivioLire_Euro(codiceFondo, 0, 'F', ARCHIVIO_FONSOL, fondo.data(),
                                            0) != 1)
        return;
    for (int k = 0; k < 5; ++k) {
        const int anno = pds::intero(fondo.data(), fs::FS_ANNI_MESI_VOCE, k);
        if (anno == 0) continue;
        std::memcpy(stato->mesi, pds::posto(fondo.data(), fs::FS_MESI_VOCE, k), 12);
        labor::files::fnLAVFunzioneStandardLetturaBusteW32(anno, 1, dipendente, "AB", 0, 12, ' ', 0,
                                                           0, fnSommaBustaCausale10452, stato);
    }
}

int fnSommaBustaCausale10452(char* letta, void* dati) {
    auto* s = static_cast<StatoCausale10452*>(dati);
    // 1.
    const int mese = pds::intero(letta, bu::BU_MESE);
    if (mese < 1 || mese > 12 || s->mesi[mese - 1] == ' ' || s->mesi[mese - 1] == '\0') return 1;
    std::vector<char> nc(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(letta, nc.data(), labor::files::MODO_LEGGI,
                                                         1) != 0)
        return 1;
    // 2.
    const int codice = pds::intero(s->fondo, fs::FS_CODICE);
    const core::Dec aliquota = pds::dec(nc.data(), ab::AB_NC_ALIQUOTA);
    const core::Dec quarantacinque = core::Dec::daScalato(core::Dec::SCALA * 45 / 100);
    const core::Dec sessantacinque = core::Dec::daScalato(core::Dec::SCALA * 65 / 100);
    if ((codice == 10020 || codice == 10021) && aliquota != quarantacinque &&
        aliquota != sessantacinque)
        return 1;
    // 3.
    const core::Dec totale = pds::dec(nc.data(), ab::AB_NC_IMPORTO_FONDO_BUSTA);
    const core::Dec dipendente = pds::dec(nc.data(), ab::AB_NC_IMPORTO_FONDO_BUSTA_LAVORATORE);
    s->totale += totale;
    s->dipendente += dipendente;
    // 4. The detail record of the month on the settling payslip.
    char percorso[LUNGHEZZA_PERCORSO] = {};
    if ((totale.zero() && dipendente.zero()) || fnPathArchivioBusConfs(s->azienda, percorso) <= 0)
        return 1;
    std::vector<char> r(bus_confs::LUNGHEZZA, '\0');
    if (fnAzzeraRecordBusConfs(r.data()) != 0) return 1;
    sbChiaveBusConfs(s->busta, 'C', r.data());
    pds::setIntero(r.data(), bf::BF_PROGRESSIVO, fnScorriRecordBusConfs(percorso, s->busta, 'C'));
    pds::setIntero(r.data(), bf::BF_CODICE_FONDO, codice);
    std::string dichiarazione(pds::testo(s->fondo, fs::FS_CODICE_DM10_2));
    if (codice == 10020 || codice == 10021)
        dichiarazione = aliquota == quarantacinque ? "L029" : "L030";
    pds::setTesto(r.data(), bf::BF_56, dichiarazione);
    pds::setDec(r.data(), bf::BF_IMPORTO_SECONDO, totale);
    pds::setDec(r.data(), bf::BF_IMPORTO_TERZO, dipendente);
    pds::setIntero(r.data(), bf::BF_ANNO_BASE, pds::intero(letta, bu::BU_ANNO));
    pds::setIntero(r.data(), bf::BF_MESE_BASE, mese);
    pds::setLettera(r.data(), bf::BF_GENERE_BASE, pds::lettera(letta, bu::BU_GENERE));
    pds::setIntero(r.data(), bf::BF_NUMERO_BASE, pds::intero(letta, bu::BU_NUMERO));
    pds::setDec(r.data(), bf::BF_IMPORTO_PRIMO, pds::dec(letta, bu::BU_IMPONIBILE_CONTRIBUTI));
    fnScriviRecordBusConfs(percorso, r.data());
    return 1;
}

void sbRiportaDettaglioCausale10452(CalcoloBustaContext* ctx, const char* ditta, char* busta,
                                    char* datiNuovoConguaglio) {
    // 1. The settled totals of an earlier calculation go.
    if (datiNuovoConguaglio != nullptr) {
        pds::setDec(datiNuovoConguaglio, ab::AB_NC_IMPORTO_FONDO, core::Dec{});
        pds::setDec(datiNuovoConguaglio, ab::AB_NC_IMPORTO_FONDO_DIPENDENTE, core::Dec{});
    }
    core::Dec totale, dipendente;
    const int azienda = pds::intero(ditta, pds::ditte::DT_DITTA);
    std::vector<char> fondo(2048, '\0');
    char percorso[LUNGHEZZA_PERCORSO] = {};
    if (fnLeggiTabellaFondoSolidarieta(
            azienda, pds::intero(ditta, pds::ditte::DT_FONDO_SOLIDARIETA),
            pds::intero(busta, bu::BU_POSIZIONE_INPS), fondo.data()) <= 0 ||
        fnPathArchivioBusConfs(azienda, percorso) <= 0)
        return;
    char percorsoBuste[64];
    std::snprintf(percorsoBuste, sizeof percorsoBuste, "/usr/pag/%04d/buste", azienda);
    isam::ArchivioAperto buste(percorsoBuste, 'r', 'm');
    if (!buste) return;
    // 2. The months of the payslip's own fund, read first and then copied as the item's detail.
    std::vector<std::vector<char>> mesi;
    {
        int handle = -1;
        std::vector<char> r(bus_confs::LUNGHEZZA, '\0');
        while (fnLeggiRecordBusConfsSuccessivo(percorso, busta, 'A', &handle, r.data()) == 1)
            mesi.push_back(r);
        if (handle >= 0) isam::isamcl(handle);
    }
    for (std::vector<char>& r : mesi) {
        pds::setLettera(r.data(), bf::BF_TIPO, 'C');
        const int codice = pds::intero(r.data(), bf::BF_CODICE_FONDO);
        if (codice != 0) {
            std::vector<char> f(DIMENSIONE_RECORD, '\0');
            pds::setLettera(f.data(), fs::FS_TIPO, 'F');
            if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, 'F', ARCHIVIO_FONSOL, f.data(), 0) ==
                1)
                pds::setTesto(r.data(), bf::BF_56, pds::testo(f.data(), fs::FS_CODICE_DM10_2));
        }
        pds::setIntero(r.data(), bf::BF_PROGRESSIVO, fnScorriRecordBusConfs(percorso, busta, 'C'));
        fnScriviRecordBusConfs(percorso, r.data());
        const core::Dec quotaDipendente = pds::dec(r.data(), bf::BF_IMPORTO_TERZO);
        totale += pds::dec(r.data(), bf::BF_IMPORTO_SECONDO);
        dipendente += quotaDipendente;
        // 3. A month in which the company averaged more than 3 and fewer than 5 workers owes no
        // employee share: it is taken back from the payslip.
        if (quotaDipendente.zero() || datiNuovoConguaglio == nullptr) continue;
        std::vector<char> contata(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
        pds::setLettera(contata.data(), bu::BU_TIPO, 'B');
        pds::setIntero(contata.data(), bu::BU_ANNO, pds::intero(r.data(), bf::BF_ANNO_BASE));
        pds::setIntero(contata.data(), bu::BU_DIPENDENTE, pds::intero(busta, bu::BU_DIPENDENTE));
        pds::setIntero(contata.data(), bu::BU_MESE, pds::intero(r.data(), bf::BF_MESE_BASE));
        pds::setLettera(contata.data(), bu::BU_GENERE, pds::lettera(r.data(), bf::BF_GENERE_BASE));
        pds::setIntero(contata.data(), bu::BU_NUMERO, pds::intero(r.data(), bf::BF_NUMERO_BASE));
        if (buste.leggiEsatto(contata) != 0) continue;
        char media[7] = {};
        fnElaboraPosizioniINPSAzienda(azienda, pds::intero(contata.data(), bu::BU_POSIZIONE_INPS),
                                      pds::intero(contata.data(), bu::BU_ANNO),
                                      pds::intero(contata.data(), bu::BU_MESE), nullptr, media);
        const core::Dec forza = core::Dec::carica(media, 7);
        if (forza > core::Dec::daIntero(3) && forza < core::Dec::daIntero(5)) {
            pds::setDec(datiNuovoConguaglio, ab::AB_NC_IMPORTO_FONDO_MESI_LAVORATORE,
                        pds::dec(datiNuovoConguaglio, ab::AB_NC_IMPORTO_FONDO_MESI_LAVORATORE) -
                            quotaDipendente);
            pds::setDec(busta, bu::BU_RITENUTE_INPS,
                        pds::dec(busta, bu::BU_RITENUTE_INPS) - quotaDipendente);
        }
    }
    // 4. The settled totals and the item, with zero amounts when nothing was settled.
    if (datiNuovoConguaglio != nullptr) {
        pds::setDec(datiNuovoConguaglio, ab::AB_NC_IMPORTO_FONDO, totale);
        pds::setDec(datiNuovoConguaglio, ab::AB_NC_IMPORTO_FONDO_DIPENDENTE, dipendente);
    }
    char importo[7];
    dipendente.salva(importo, 7);
    fnImpostaRigaCausaleDaCodice(ctx, busta, CAUSALE_REGOLARIZZAZIONE_FONDO, 'C', nullptr, importo,
                                 importo, 1);
    if (datiNuovoConguaglio != nullptr &&
        pds::dec(datiNuovoConguaglio, ab::AB_NC_IMPORTO_FONDO_MESI_LAVORATORE) < core::Dec{})
        pds::setDec(datiNuovoConguaglio, ab::AB_NC_IMPORTO_FONDO_MESI_LAVORATORE, core::Dec{});
}

}  // namespace kal::payslip
