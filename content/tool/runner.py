"""Builds the rules whose stamps are stale, in a process pool, and prunes what is gone."""

import os
import traceback
from concurrent.futures import ProcessPoolExecutor, as_completed
from dataclasses import dataclass, field
from pathlib import Path

from . import manifest, stamps
from .errors import BuildError


@dataclass
class Report:
    built: list = field(default_factory=list)
    fresh: list = field(default_factory=list)
    removed: list = field(default_factory=list)
    errors: list = field(default_factory=list)


def _build_one(rule, out):
    """Runs in a worker: builds one rule; a broken source comes back as its message."""
    try:
        rule.build(Path(out))
        return None
    except BuildError as error:
        return str(error)
    except Exception:
        return f"{rule.origin}: internal error building {rule.name}\n{traceback.format_exc()}"


def plan(content, out):
    """All rules and, for each stale one, its fingerprint."""
    rules = manifest.load_all(content)
    digest = stamps.tool_digest()
    stale = []
    for rule in rules:
        fingerprint = rule.fingerprint(digest)
        if not stamps.is_fresh(out, rule, fingerprint):
            stale.append((rule, fingerprint))
    return rules, stale


def build(content, out, jobs=None, log=print):
    """Brings `out` up to date with `content`; returns a Report (errors named by source)."""
    out = Path(out)
    report = Report()
    try:
        rules, stale = plan(content, out)
    except BuildError as error:
        report.errors.append(str(error))
        return report
    report.removed = stamps.prune(out, {r.name for r in rules})
    stale_names = {r.name for r, _ in stale}
    report.fresh = [r.name for r in rules if r.name not in stale_names]
    order = sorted(stale, key=lambda item: (-item[0].COST, item[0].name))
    for rule, _ in order:
        stamps.forget(out, rule.name)

    def finished(rule, fingerprint, error):
        if error:
            report.errors.append(error)
            return
        stamps.write(out, rule, fingerprint)
        report.built.append(rule.name)
        log(f"built {', '.join(rule.outputs())}")

    jobs = jobs or os.cpu_count() or 1
    if jobs == 1 or len(order) <= 1:
        for rule, fingerprint in order:
            finished(rule, fingerprint, _build_one(rule, out))
        return report
    with ProcessPoolExecutor(max_workers=min(jobs, len(order))) as pool:
        futures = {pool.submit(_build_one, rule, out): (rule, fp) for rule, fp in order}
        for future in as_completed(futures):
            rule, fingerprint = futures[future]
            finished(rule, fingerprint, future.result())
    report.errors.sort()
    return report
