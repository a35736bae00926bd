#include "filing_engine/exemptions/verifica_esonero_contributi.hpp"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/letture_azienda.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/exemptions/esoneri_gruppi.hpp"
#include "filing_engine/posting/scorri_voci_tele_rv.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc1.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int RV_CODICE_V = 323, RV_IMPORTO_V1 = 330, RV_IMPORTO_V2 = 337;
constexpr int TR_ESONERO = 1052;        // 'S': the record carries the exemption
constexpr int TR_DA_VERIFICARE = 1692;  // 0 required
constexpr int GRUPPI_EVENTI = 7;
constexpr int DITTA_SELEZIONATA = 2;

bool uno(std::string_view codice, std::initializer_list<std::string_view> codici) {
    for (std::string_view c : codici)
        if (codice == c) return true;
    return false;
}

std::string senzaSpazi(const char* testo, std::size_t lunghezza) {
    std::string s(testo, lunghezza);
    s.erase(s.find_last_not_of(std::string_view(" \0", 2)) + 1);
    return s;
}

// The worker's items of one kind ("V"/"O" with the declaration's letter), of his key.
Dec totaleVoci(int azienda, const char* teleR, char genere, int modo) {
    struct Contesto {
        TotaleVociEsonero totali;
        const char* teleR;
    } contesto{{Dec{}, modo}, teleR};
    const char tipo[3] = {genere, teleR[1], '\0'};
    const std::string posizione(teleR + 6, 10), lavoratore(teleR + 16, 16);
    fnScorriVociTeleRV(
        azienda, tipo, core::caricaInt16(teleR + 4), core::caricaInt16(teleR + 2),
        posizione.c_str(), lavoratore.c_str(),
        [](const char* voce, void* c) {
            auto* ctx = static_cast<Contesto*>(c);
            // Only the items of the worker's own progressives.
            if (std::memcmp(voce + 32, ctx->teleR + 32, 4) != 0) return 1;
            return fnSommaVociEsonero(voce, &ctx->totali);
        },
        &contesto);
    return contesto.totali.totale;
}

}  // namespace

int fnSommaVociEsonero(const char* voce, void* contesto) {
    auto* t = static_cast<TotaleVociEsonero*>(contesto);
    if (voce[0] == 'V') {
        const std::string_view codice(voce + RV_CODICE_V, 4);
        const bool conta = t->modo == 1 ? uno(codice, {"BSUD", "D367", "OCGI", "D394"})
                                        : t->modo == 2 && uno(codice, {"BIAG", "BIEN"});
        if (conta)
            t->totale +=
                Dec::carica(voce + RV_IMPORTO_V1, 7) + Dec::carica(voce + RV_IMPORTO_V2, 7);
    } else if (voce[0] == 'O') {
        const std::string_view codice(voce + pds::tele_rv::RV_CODICE_O.offset, 4);
        if (uno(codice, {"L702", "L703"}))
            t->totale += Dec::carica(voce + pds::tele_rv::RV_IMPORTO_O.offset, 7);
    }
    return 1;
}

int fnVerificaEsoneroAzienda(int azienda, int mese, int anno) {
    const std::string nomeMtele = percorsoArchivioLav(azienda, "mtele");
    isam::ArchivioAperto mtele(nomeMtele, 'r', 'm');
    if (!mtele) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", mtele.errore(), nomeMtele);
        return -1;
    }
    const std::string nomeTeleR = percorsoArchivioLav(azienda, "tele_r");
    isam::ArchivioAperto teleR(nomeTeleR, 'r', 'm');
    if (!teleR) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", teleR.errore(), nomeTeleR);
        return -1;
    }

    Dec totale;
    std::string ultimaPosizione;
    bool messaggioScritto = false, nuovaPosizione = false;
    auto rigaTotale = [&] {
        fnScriviRigaReport(
            azienda,
            fmt::format("Totale versamento:                                   {:>10} euro",
                        totale.testo(2))
                .c_str(),
            0);
    };

    std::vector<char> m(static_cast<std::size_t>(mtele.lunghezzaRecord()), 0);
    std::memcpy(m.data(), "DC", 2);
    core::salvaInt16(m.data() + 2, static_cast<int16_t>(mese));
    core::salvaInt16(m.data() + 4, static_cast<int16_t>(anno));
    for (int rc = mtele.leggiDaChiave(m); rc == 0; rc = mtele.leggiSuccessivo(m)) {
        if (std::memcmp(m.data(), "DC", 2) != 0 || core::caricaInt16(m.data() + 2) != mese ||
            core::caricaInt16(m.data() + 4) != anno)
            break;
        std::vector<char> r(LUNGHEZZA_RECORD, 0);
        r[0] = 'R';
        r[1] = m[1];
        std::memcpy(r.data() + 2, m.data() + 2, 32);
        core::salvaInt16(r.data() + 34, 1);
        core::salvaInt16(r.data() + 36, 0);
        if (teleR.lunghezzaRecord() != LUNGHEZZA_RECORD || teleR.leggiEsatto(r) != 0) continue;
        if (r[TR_ESONERO] != 'S' || core::caricaInt16(r.data() + TR_DA_VERIFICARE) != 0 ||
            fnHaImportiEventi(r.data(), GRUPPI_EVENTI, 0) == 0)
            continue;
        if (!totaleVoci(azienda, r.data(), 'V', 1).zero()) continue;

        const std::string posizione(m.data() + pds::mtele::MT_POSIZIONE.offset, 10);
        if (ultimaPosizione.empty() || posizione != ultimaPosizione) {
            ultimaPosizione = posizione;
            nuovaPosizione = true;
        }
        if (!messaggioScritto) {
            fnScriviRigaReport(
                azienda, "Per i dipendenti di seguito riportati, cessati prima di aprile/2017,", 1);
            for (const char* riga :
                 {"risulta  erroneamente  elaborata  la  denuncia  di  aprile/2017  con",
                  "all'interno un importo relativo ad esonero biennale.",
                  "In  conseguenza  a  quanto sopra il versamento INPS è stato falsato,",
                  "occorre integrare il versamento mancante con  l'importo  di  seguito",
                  "indicato da esporre manualmente all'interno della sezione INPS della",
                  "delega esterna F24 con codice causale RC01."})
                fnScriviRigaReport(azienda, riga, 0);
            messaggioScritto = true;
        }
        if (nuovaPosizione) {
            if (!totale.zero()) {
                rigaTotale();
                totale = Dec{};
            }
            fnScriviRigaReport(azienda, "", 0);
            fnScriviRigaReport(azienda, fmt::format("Matricola: {:10.10}", posizione).c_str(), 0);
            nuovaPosizione = false;
        }
        const Dec voci =
            totaleVoci(azienda, r.data(), 'V', 2) + totaleVoci(azienda, r.data(), 'O', 2);
        const std::string nome =
            senzaSpazi(m.data() + pds::mtele::MT_COGNOME.offset, pds::mtele::MT_COGNOME.lunghezza) +
            " " + senzaSpazi(m.data() + pds::mtele::MT_NOME.offset, pds::mtele::MT_NOME.lunghezza);
        fnScriviRigaReport(azienda,
                           fmt::format("- {:16.16} {:33.33} {:>10} euro",
                                       std::string(m.data() + pds::mtele::MT_LAVORATORE.offset, 16),
                                       nome, voci.testo(2))
                               .c_str(),
                           0);
        totale += voci;
    }
    if (!totale.zero()) rigaTotale();
    return 0;
}

int fnVerificaEsoneroContributi(char* parametri, int numeroAziende, const char* percorsoLista) {
    for (int i = 0; i < numeroAziende; ++i) {
        const int azienda = labor::svc1::fnGestDittaW32(DITTA_SELEZIONATA, i, percorsoLista);
        sbImpostaAziendaParametri(parametri, azienda);
        std::vector<char> unica(pds::MAX_LUNGHEZZA_RECORD, ' '),
            lavditte(pds::MAX_LUNGHEZZA_RECORD, ' ');
        if (fnLeggiAnagraficaUnica(azienda, unica.data()) != 0) continue;
        if (fnLeggiAziendaArea(azienda, lavditte.data(), "lav", "lavditte", 1) != 0) continue;
        labor::svc4::fnSettaGestioneEuro_LireW32(azienda, annoParametri(parametri),
                                                 &statoCalcolo().gestioneEuro);
        fnVerificaEsoneroAzienda(azienda, meseParametri(parametri), annoParametri(parametri));
    }
    return 0;
}

}  // namespace kal::filing
