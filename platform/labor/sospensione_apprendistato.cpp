#include "platform/labor/sospensione_apprendistato.hpp"

#include <algorithm>
#include <cstdio>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::labor::accordi {

namespace {

namespace bu = pds::buste;
namespace ev = pds::eventi;
namespace pr = pds::pres;

enum class Sospensione { Nessuna, MalattiaInfortunio, Altra };

bool tra(std::string_view classe, std::initializer_list<std::string_view> elenco) {
    return std::find(elenco.begin(), elenco.end(), classe) != elenco.end();
}

// The suspension an event's class stands for. Sickness with its waiting days, relapses and the
// sickness-like events; injury and occupational disease with their relapses. The wage supplements
// (ordinary and extraordinary), the solidarity contract, compulsory maternity and parental leave.
Sospensione sospensioneDellaClasse(std::string_view classe) {
    if (tra(classe, {"MAL", "MAS", "CAR", "RIC", "RIS", "RIE", "EMO", "INF", "MAP", "RIN"}))
        return Sospensione::MalattiaInfortunio;
    if (tra(classe, {"CIG", "CIS", "SOL", "MAO", "MAF"})) return Sospensione::Altra;
    return Sospensione::Nessuna;
}

// The suspension of each event code met, each event read once.
class EventiSospensione {
  public:
    EventiSospensione()
        : eventi_("/usr/pag/base/eventi", 'r', 'm'),
          record_(static_cast<std::size_t>(std::max(eventi_.lunghezzaRecord(), 0)), '\0') {}
    Sospensione di(int codice) {
        if (codice == 0 || !eventi_) return Sospensione::Nessuna;
        auto [it, nuovo] = lette_.try_emplace(codice, Sospensione::Nessuna);
        if (nuovo) {
            std::fill(record_.begin(), record_.end(), '\0');
            pds::setLettera(record_.data(), ev::EV_TIPO, 'A');
            pds::setIntero(record_.data(), ev::EV_CODICE, codice);
            if (eventi_.leggiEsatto(record_) == 0)
                it->second = sospensioneDellaClasse(pds::testo(record_.data(), ev::EV_MARCA));
        }
        return it->second;
    }

  private:
    isam::ArchivioAperto eventi_;
    std::vector<char> record_;
    std::map<int, Sospensione> lette_;
};

}  // namespace

void sbLeggiGiorniSospensioneApprendistatoSingoloMeseDaPresenzeW32(
    const char* busta, const char* /*altriDati*/, const char* /*nuovoConguaglio*/,
    const char* /*rBuste*/, int azienda, int* giorniMalattiaInfortunio, int* giorniAltreSospensioni,
    int32_t finePeriodo) {
    int malattia = 0, altre = 0;
    if (giorniMalattiaInfortunio != nullptr) *giorniMalattiaInfortunio = 0;
    if (giorniAltreSospensioni != nullptr) *giorniAltreSospensioni = 0;
    if (busta == nullptr || azienda <= 0 || azienda > 9999) return;
    // Only the payslips that pay the month's attendance carry its days: the base payslip, or an
    // additional payslip that stands as the base. A payslip of the additional monthly pays of the
    // same month carries none, or the month's days would count twice.
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    if (genere != 'B' && !(genere == 'A' && pds::lettera(busta, bu::BU_SOTTOGENERE) == 'N')) return;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (mese < 1 || mese > 12 || !core::dataValida(anno, mese, 1)) return;
    const int32_t primoDelMese = core::numeroGiorno(anno, mese, 1);
    const int32_t ultimoDelMese = core::numeroGiorno(anno, mese, core::giorniNelMese(anno, mese));
    const int32_t inizio = std::max(primoDelMese, pds::data(busta, bu::BU_PERIODO_INIZIO));
    const int32_t fine = finePeriodo != 0 ? std::min(ultimoDelMese, finePeriodo) : ultimoDelMese;
    if (inizio > fine) return;

    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/pres", azienda);
    isam::ArchivioAperto pres(percorso, 'r', 'm');
    if (!pres) return;
    std::vector<char> giorno(static_cast<std::size_t>(pres.lunghezzaRecord()), '\0');
    EventiSospensione eventi;
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    for (int32_t d = inizio; d <= fine; ++d) {
        std::fill(giorno.begin(), giorno.end(), '\0');
        pds::setLettera(giorno.data(), pr::PR_TIPO, 'A');
        pds::setIntero(giorno.data(), pr::PR_ANNO, anno);
        pds::setIntero(giorno.data(), pr::PR_MESE, mese);
        pds::setIntero(giorno.data(), pr::PR_GIORNO, core::dataDaNumero(d).giorno);
        pds::setIntero(giorno.data(), pr::PR_DIPENDENTE, dipendente);
        if (pres.leggiEsatto(giorno) != 0) continue;
        // A day with hours worked is no day of suspension, whatever its events.
        if (!pds::dec(giorno.data(), pr::PR_ORE).zero()) continue;
        for (int k = 0; k < pr::PR_EVENTO.ripetizioni; ++k) {
            const Sospensione s = eventi.di(pds::intero(giorno.data(), pr::PR_EVENTO, k));
            if (s == Sospensione::Nessuna) continue;
            ++(s == Sospensione::MalattiaInfortunio ? malattia : altre);
            break;
        }
    }
    if (giorniMalattiaInfortunio != nullptr) *giorniMalattiaInfortunio = malattia;
    if (giorniAltreSospensioni != nullptr) *giorniAltreSospensioni = altre;
}

}  // namespace kal::labor::accordi
