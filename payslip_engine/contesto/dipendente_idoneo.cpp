#include "payslip_engine/contesto/dipendente_idoneo.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace dt = pds::ditte;

constexpr int PUNTEGGIO_IDONEO = 8;

// The payslip key ('B', year, employee, month, kind) of the current payslip for an employee.
void chiaveBustaMese(const char* busta, int dipendente, char* chiave) {
    pds::setLettera(chiave, bu::BU_TIPO, 'B');
    pds::copia(chiave, busta, bu::BU_ANNO);
    pds::setIntero(chiave, bu::BU_DIPENDENTE, dipendente);
    pds::copia(chiave, busta, bu::BU_MESE);
    pds::copia(chiave, busta, bu::BU_GENERE);
    pds::setIntero(chiave, bu::BU_NUMERO, 0);
}

int esisteBusta(const char* percorso, const char* busta, int dipendente, int conData,
                char* lavoro) {
    isam::ArchivioAperto buste(percorso, 'r', 'm');
    if (!buste) {
        char testo[160];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: buste",
                      buste.errore());
        sbErroreBusta(99, testo);
        return 1;
    }
    std::vector<char> record(static_cast<std::size_t>(buste.lunghezzaRecord()), 0);
    chiaveBustaMese(busta, dipendente, record.data());
    if (lavoro != nullptr)
        for (const pds::Campo* c :
             {&bu::BU_TIPO, &bu::BU_ANNO, &bu::BU_DIPENDENTE, &bu::BU_MESE, &bu::BU_GENERE})
            pds::copia(lavoro, record.data(), *c);
    if (buste.leggiDaChiave(record) != 0) return 0;
    const char* r = record.data();
    const bool stessa = pds::lettera(r, bu::BU_TIPO) == 'B' &&
                        pds::intero(r, bu::BU_ANNO) == pds::intero(busta, bu::BU_ANNO) &&
                        pds::intero(r, bu::BU_MESE) == pds::intero(busta, bu::BU_MESE) &&
                        pds::lettera(r, bu::BU_GENERE) == pds::lettera(busta, bu::BU_GENERE) &&
                        pds::intero(r, bu::BU_DIPENDENTE) == dipendente;
    if (!stessa) return 0;
    if (conData != 0 &&
        pds::data(r, bu::BU_DATA_ASSUNZIONE) != pds::data(busta, bu::BU_DATA_ASSUNZIONE))
        return 0;
    return 1;
}

}  // namespace

bool fnDipendenteInForza(const char* anagrafica) {
    const char stato = pds::lettera(anagrafica, dip::DIP_CLASSE_LAVORATORE);
    switch (stato) {
        case '1':
        case '2':
        case '4':
        case '6':
        case '7':
            return true;
        case '5':
            return pds::data(anagrafica, dip::DIP_DATA_CESSAZIONE) == 0;
        default:
            return false;
    }
}

namespace {

// The employment starts after the payslip's month: the employee is passed over.
bool assuntoDopo(const char* anagrafica, const char* busta) {
    const core::DataCivile inizio =
        core::dataDaNumero(pds::data(anagrafica, dip::DIP_DATA_ASSUNZIONE));
    const int anno = pds::intero(busta, bu::BU_ANNO);
    return inizio.anno > anno ||
           (inizio.anno == anno && inizio.mese > pds::intero(busta, bu::BU_MESE));
}

// The eligibility score of the employee for the payslip (8 eligible); `esiste` tells whether the
// payslip of the month exists already.
template <class Esiste>
int punteggio(const char* anagrafica, char* busta, Esiste esiste) {
    int p = fnDipendenteInForza(anagrafica) ? 1 : 0;
    const int selezione1 = pds::intero(busta, bu::BU_CENTRO_COSTO);
    const int selezione2 = pds::intero(busta, bu::BU_SOTTOCENTRO_COSTO);
    if (selezione1 == 0 || selezione1 == pds::intero(anagrafica, dip::DIP_CENTRO_COSTO)) ++p;
    if (selezione2 == 0 || selezione2 == pds::intero(anagrafica, dip::DIP_SEDE_LAVORO)) ++p;
    pds::setData(busta, bu::BU_DATA_ASSUNZIONE, pds::data(anagrafica, dip::DIP_DATA_ASSUNZIONE));
    if (esiste(pds::intero(anagrafica, dip::DIP_NUMERO)) == 0) p += 4;
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    const char opzione = pds::lettera(busta, bu::BU_SOTTOGENERE);
    if (genere == 'B') {
        ++p;
    } else if (genere == 'A') {
        if (opzione == 'N' || opzione == 'D' || opzione == 'S')
            ++p;
        else if (opzione == 'T' && pds::lettera(anagrafica, dip::DIP_TREDICESIMA) == 'S' &&
                 pds::lettera(anagrafica, dip::DIP_TREDICESIMA_2) == '1')
            ++p;
        else if (opzione == 'Q' && pds::lettera(anagrafica, dip::DIP_QUATTORDICESIMA) == 'S' &&
                 pds::lettera(anagrafica, dip::DIP_QUATTORDICESIMA_2) == '1')
            ++p;
    }
    return p;
}

}  // namespace

int fnEsisteBustaStessoMese(CalcoloBustaContext* ctx, int dipendente, int conData) {
    return esisteBusta("buste", ctx->recordBusta, dipendente, conData, ctx->recordLavoro);
}

int fnEsisteBustaStessoMeseAltraAzienda(int azienda, const char* busta, int dipendente,
                                        int conData) {
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/buste", azienda);
    return esisteBusta(percorso, busta, dipendente, conData, nullptr);
}

int fnMeseBustaChiusuraRapporto(int azienda, const char* busta, const char* anagrafica,
                                int dipendente) {
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/buste", azienda);
    isam::ArchivioAperto buste(percorso, 'r', 'm');
    if (!buste) return -1;
    std::vector<char> record(static_cast<std::size_t>(buste.lunghezzaRecord()), 0);
    int anno = pds::intero(busta, bu::BU_ANNO);
    int mese = pds::intero(busta, bu::BU_MESE);
    // The twelve months ending with the payslip's month, from the earliest.
    mese -= 11;
    if (mese < 1) {
        mese += 12;
        --anno;
    }
    for (int i = 0; i < 12; ++i) {
        pds::setLettera(record.data(), bu::BU_TIPO, 'B');
        pds::setIntero(record.data(), bu::BU_ANNO, anno);
        pds::setIntero(record.data(), bu::BU_DIPENDENTE, dipendente);
        pds::setIntero(record.data(), bu::BU_MESE, mese);
        pds::setLettera(record.data(), bu::BU_GENERE, 'B');
        pds::setIntero(record.data(), bu::BU_NUMERO, 0);
        for (int rc = buste.leggiDaChiave(record); rc == 0; rc = buste.leggiSuccessivo(record)) {
            const char* r = record.data();
            if (pds::lettera(r, bu::BU_TIPO) != 'B' || pds::intero(r, bu::BU_ANNO) != anno ||
                pds::intero(r, bu::BU_DIPENDENTE) != dipendente ||
                pds::intero(r, bu::BU_MESE) != mese || pds::lettera(r, bu::BU_GENERE) != 'B')
                break;
            if (labor::svc5::fnLicenziamentoRapportoCorrenteW32(anagrafica, r) != 0) return mese;
        }
        if (++mese > 12) {
            mese = 1;
            ++anno;
        }
    }
    return 0;
}

void sbImpostaFlagConguaglioBusta(CalcoloBustaContext* ctx) {
    int meseConguaglio = pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO);
    if (meseConguaglio == 0) meseConguaglio = 12;
    if (pds::intero(ctx->recordBusta, bu::BU_MESE) == meseConguaglio) {
        pds::setLettera(ctx->recordBusta, bu::BU_CONTRIBUTIVA, 'C');
        ctx->segnoConguaglioFiscale = 'C';
    } else {
        pds::setLettera(ctx->recordBusta, bu::BU_CONTRIBUTIVA, ' ');
        ctx->segnoConguaglioFiscale = ' ';
        ctx->tipoConguaglio = 0;
    }
}

int fnCercaDipendenteIdoneo(CalcoloBustaContext* ctx, int tipoChiave) {
    isam::ArchivioAperto dipendenti("dip", 'r', 'm');
    if (!dipendenti) {
        char testo[120];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: dip",
                      dipendenti.errore());
        sbErroreBusta(99, testo);
        return 0;
    }
    // The starting point of the walk, taken from the master in the context: its code, its surname
    // and name, or its second code, in the year of the period.
    std::vector<char> record(static_cast<std::size_t>(dipendenti.lunghezzaRecord()), 0);
    const char* partenza = ctx->anagraficaDipendente;
    pds::setLettera(record.data(), dip::DIP_TIPO, TabellaCodiciLettera[0]);
    pds::setIntero(record.data(), dip::DIP_ANNO, ctx->annoRiferimento);
    if (tipoChiave == 1) {
        const bool conCognome = !pds::testo(partenza, dip::DIP_COGNOME).empty();
        pds::setTesto(record.data(), dip::DIP_COGNOME,
                      conCognome ? pds::testo(partenza, dip::DIP_COGNOME) : "");
        pds::setTesto(record.data(), dip::DIP_NOME,
                      conCognome ? pds::testo(partenza, dip::DIP_NOME) : "");
    } else if (tipoChiave == 2) {
        const int secondo = pds::intero(partenza, dip::DIP_CODICE_2);
        pds::setIntero(record.data(), dip::DIP_CODICE_2, secondo > 0 ? secondo : 0);
    } else {
        const int codice = pds::intero(partenza, dip::DIP_NUMERO);
        pds::setIntero(record.data(), dip::DIP_NUMERO, codice > 0 ? codice : 0);
    }
    const int chiave = tipoChiave == 1   ? dip::CHIAVE_NOMINATIVO
                       : tipoChiave == 2 ? dip::CHIAVE_SECONDO_CODICE
                                         : 0;
    const int errore = chiave != 0 ? dipendenti.selezionaChiave(chiave) : 0;
    if (errore != 0) {
        char testo[120];
        std::snprintf(testo, sizeof testo, "Errore <%d> in lettura archivio: dip", errore);
        sbErroreBusta(99, testo);
        return 0;
    }
    int esito = 2;
    bool vicino = false;
    for (int rc = dipendenti.leggiDaChiave(record); rc == 0;
         rc = dipendenti.leggiSuccessivo(record)) {
        const char* r = record.data();
        if (pds::lettera(r, dip::DIP_TIPO) != TabellaCodiciLettera[0]) break;
        // The archive keeps every year's master records: only those of the period count. The
        // orders by name and by second code hold a year's records together.
        if (pds::intero(r, dip::DIP_ANNO) != ctx->annoRiferimento) {
            if (chiave != 0) break;
            continue;
        }
        if (assuntoDopo(r, ctx->recordBusta)) continue;
        const int p = punteggio(r, ctx->recordBusta,
                                [&](int d) { return fnEsisteBustaStessoMese(ctx, d, 1); });
        if (p == PUNTEGGIO_IDONEO) {
            std::memcpy(ctx->anagraficaDipendente, r, DIMENSIONE_RECORD);
            esito = 1;
            break;
        }
        if (p == 4) {
            vicino = true;
            char* a = ctx->anagraficaDipendente;
            pds::setIntero(a, dip::DIP_NUMERO, 0);
            pds::setIntero(a, dip::DIP_CODICE_2, 0);
            pds::setTesto(a, dip::DIP_COGNOME, "");
            pds::setTesto(a, dip::DIP_NOME, "");
            pds::setData(a, dip::DIP_DATA_ASSUNZIONE, 0);
        } else {
            esito = 2;
        }
    }
    if (vicino) esito = 3;
    const char genere = pds::lettera(ctx->recordBusta, bu::BU_GENERE);
    if (genere != 'A' || pds::lettera(ctx->recordBusta, bu::BU_SOTTOGENERE) == 'N')
        sbImpostaFlagConguaglioBusta(ctx);
    return esito;
}

int fnDipendenteIdoneoBusta(int azienda, const char* anagrafica, char* busta) {
    if (assuntoDopo(anagrafica, busta)) return 0;
    const int p = punteggio(anagrafica, busta, [&](int d) {
        return fnEsisteBustaStessoMeseAltraAzienda(azienda, busta, d, 1);
    });
    if (p != PUNTEGGIO_IDONEO) return 0;
    if (pds::lettera(busta, bu::BU_GENERE) == 'A' && pds::lettera(busta, bu::BU_SOTTOGENERE) == 'N')
        return 1;
    return fnMeseBustaChiusuraRapporto(azienda, busta, anagrafica,
                                       pds::intero(anagrafica, dip::DIP_NUMERO)) >= 1
               ? 0
               : 1;
}

int fnAggiornaAnagraficaDipendente(CalcoloBustaContext* ctx, char* anagrafica, int flag) {
    char salvata[2] = {' ', ' '};
    bool promossa = false;
    const std::string_view stato = pds::testo(anagrafica, dip::DIP_POSIZIONE);
    if (pds::intero(anagrafica, dip::DIP_ANNO) == pds::intero(ctx->recordBusta, bu::BU_ANNO) &&
        (stato[1] == '2' || stato[1] == '4')) {
        std::memcpy(salvata, stato.data(), 2);
        pds::setTesto(anagrafica, dip::DIP_POSIZIONE, std::string(1, stato[1]));
        promossa = true;
    }
    const int esito = labor::files::fnLAVAccessoAnagraficaDipendentiW32(
        anagrafica, pds::intero(anagrafica, dip::DIP_ANNO),
        pds::intero(anagrafica, dip::DIP_NUMERO), 3, flag);
    if (promossa) pds::setTesto(anagrafica, dip::DIP_POSIZIONE, std::string_view(salvata, 2));
    return esito;
}

}  // namespace kal::payslip
