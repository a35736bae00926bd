/*
 * Keeps one process-wide table of routines, built on first use.
 */
#include "archive_objects/base/servizi_contabili.hpp"

namespace kal::archivi {

namespace {

ServiziContabili& installati() {
    static ServiziContabili s;
    return s;
}

}  // namespace

void impostaServiziContabili(ServiziContabili servizi) {
    // Replaces the whole table, so members left empty become uninstalled.
    installati() = std::move(servizi);
}

const ServiziContabili& serviziContabili() {
    return installati();
}

}  // namespace kal::archivi
