#include "tools/dati_esempio/righe_contratto.hpp"

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabco_voci.hpp"

namespace kal::strumenti {

int codiceNumericoContratto(const char* contratto) {
    pds::Record c(pds::tabco::tracciato);
    c.setTesto(pds::tabco::TC_CONTRATTO, contratto);
    return pds::intero(c.dati(), pds::tabco::TC_CONTRATTO_NUMERO);
}

pds::Record livelloContratto(int contratto, const char* variante, int progressivo,
                             const char* livello, const char* descrizione) {
    namespace tl = pds::tabcoliv;
    pds::Record v(tl::tracciato);
    v.setTesto(tl::TL_TIPO, "2");
    v.setIntero(tl::TL_CONTRATTO, contratto);
    v.setTesto(tl::TL_VARIANTE, variante);
    v.setTesto(tl::TL_GENERE, "N");
    v.setIntero(tl::TL_PROGRESSIVO, progressivo);
    v.setTesto(tl::TL_LIVELLO, livello);
    v.setTesto(tl::TL_DESCRIZIONE, descrizione);
    return v;
}

pds::Record minimoLivello(int contratto, const char* variante, int progressivo, int numero,
                          std::int32_t dal, core::Dec pagaBase, core::Dec contingenza) {
    namespace td = pds::tabco_dettaglio;
    namespace tv = pds::tabco_voci;
    pds::Record v(td::tracciatoPeriodi);
    v.setTesto(td::TD_TIPO, "1");
    v.setIntero(td::TD_CONTRATTO, contratto);
    v.setTesto(td::TD_VARIANTE, variante);
    v.setTesto(td::TD_GENERE, "N");
    v.setIntero(td::TD_PROGRESSIVO, progressivo);
    v.setIntero(td::TD_NUMERO, numero);
    v.setData(tv::TV_PER_DATA, dal);
    v.setDec(tv::TV_PER_PAGA_BASE, pagaBase);
    v.setDec(tv::TV_PER_CONTINGENZA, contingenza);
    return v;
}

}  // namespace kal::strumenti
