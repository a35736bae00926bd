#include "filing_engine/tfr_funds/lista_tabelle_solidarieta.hpp"

#include <fmt/format.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/archivi_lavoro.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/report.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/cosoltmp.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace lt = pds::cosoltmp;

constexpr const char* LISTA = "cosoltmp";
constexpr int LUNGHEZZA_RECORD = 2048;
// The solidarity-contract table of "/usr/pag/base/tabe": kind 'S', its name (40 characters).
constexpr int TABE_SOLIDARIETA = 'S';

std::string percorso() {
    return env::KalGetEnv32("HOME") + "/" + LISTA;
}

std::string descrizioneTabella(int numero) {
    std::vector<char> tabe(pds::tabe::tracciato.lunghezza, 0);
    if (labor::svc4::LeggiArchivioLire_Euro(numero, 0, TABE_SOLIDARIETA, "/usr/pag/base/tabe",
                                            tabe.data(), 0) != 1)
        return std::string(pds::tabe::TE_DESCRIZIONE_SOLIDARIETA.lunghezza, ' ');
    std::string d(pds::testo(tabe.data(), pds::tabe::TE_DESCRIZIONE_SOLIDARIETA));
    for (char& c : d)
        if (c == '\0') c = ' ';
    return d;
}

void intestazione(int azienda, int tabella) {
    fnScriviRigaReport(azienda,
                       fmt::format("Tabella contr. solidarieta' : [{:04d}][{:30.30}]", tabella,
                                   descrizioneTabella(tabella))
                           .c_str(),
                       1);
    for (const char* riga :
         {"E'  obbligatorio  compilare i campi  \"Codice DM10 per quota TFR ante",
          "24/9/2015\"  e/o  \"Codice DM10 per  quota TFR post 24/9/2015\" per  il",
          "recupero delle  quote di TFR maturate  dai  seguenti  lavoratori con",
          "contratto di solidarieta', che ricordiamo  sono poste a carico della",
          "relativa gestione INPS"})
        fnScriviRigaReport(azienda, riga, 0);
}

}  // namespace

int sbCreaListaTabelleSolidarieta() {
    isam::DescrizioneChiave d{};
    d.flag = 0;
    d.numeroParti = static_cast<int16_t>(std::size(lt::chiave0));
    for (std::size_t k = 0; k < std::size(lt::chiave0); ++k)
        d.parti[k] = {isam::PARTE_INTERO, static_cast<int16_t>(lt::chiave0[k].inizio),
                      static_cast<int16_t>(lt::chiave0[k].lunghezza)};
    const FormaArchivio forma{lt::tracciato.lunghezza, {d}};
    const int rc = fnPreparaArchivioTemp(LISTA, forma, [&] {
        return isam::ais_build(percorso().c_str(), forma.lunghezzaRecord, 0, forma.chiavi.data(), 1,
                               'C');
    });
    return rc < 0 ? rc : 0;
}

int fnScriviListaTabelleSolidarieta(int azienda, int tabella, int dipendente) {
    isam::ArchivioAperto a(percorso(), 'u', 'm');
    if (!a || a.lunghezzaRecord() < lt::tracciato.lunghezza) return 0;
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    pds::setIntero(r.data(), lt::LT_AZIENDA, azienda);
    pds::setIntero(r.data(), lt::LT_TABELLA, tabella);
    pds::setIntero(r.data(), lt::LT_DIPENDENTE, dipendente);
    if (a.aggiungi(r) != 0 && a.riscrivi(r) != 0) {
        mostraErroreArchivio("Errore <%d> in aggiornamento archivio: %s", a.errore(), percorso());
        return -1;
    }
    return 0;
}

void sbStampaListaTabelleSolidarieta(int azienda, int anno) {
    isam::ArchivioAperto a(percorso(), 'r', 'm');
    if (!a) return;
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    pds::setIntero(r.data(), lt::LT_AZIENDA, azienda);
    pds::setIntero(r.data(), lt::LT_TABELLA, INT16_MIN);
    pds::setIntero(r.data(), lt::LT_DIPENDENTE, INT16_MIN);
    const std::string anagrafica = fmt::format("/usr/pag/{:04d}/dip", azienda);
    std::vector<char> dipendente(LUNGHEZZA_RECORD, 0);
    bool primo = true;
    for (int rc = a.leggiDaChiave(r); rc == 0; rc = a.leggiSuccessivo(r)) {
        if (pds::intero(r.data(), lt::LT_AZIENDA) != azienda) break;
        const int tabella = pds::intero(r.data(), lt::LT_TABELLA);
        if (primo || tabella != -1) intestazione(azienda, tabella);
        primo = false;
        const int numero = pds::intero(r.data(), lt::LT_DIPENDENTE);
        if (labor::files::fnLAVAccessoAnagraficaDipendentiExW32(
                anagrafica.c_str(), dipendente.data(), anno, numero, 1, 0) != 0)
            continue;
        const std::string nome = std::string(pds::posto(dipendente.data(), pds::dip::DIP_COGNOME),
                                             pds::dip::DIP_COGNOME.lunghezza) +
                                 " " +
                                 std::string(pds::posto(dipendente.data(), pds::dip::DIP_NOME),
                                             pds::dip::DIP_NOME.lunghezza);
        fnScriviRigaReport(azienda, fmt::format("Dip : [{:04d}] [{:51.51}]", numero, nome).c_str(),
                           0);
    }
}

}  // namespace kal::filing
