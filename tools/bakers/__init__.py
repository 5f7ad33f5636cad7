"""What the bakers share."""
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable


class BakeError(Exception):
    """A mistake in the content; the message names the file."""


@dataclass
class Job:
    name: str
    """Unique among the jobs, such as the path of its main result."""
    inputs: list[Path]
    """The authored files it replaces."""
    run: Callable[[Path], None]
    """Writes the results under the given folder, at the paths they have in the baked content."""
    reads: list[Path] = field(default_factory=list)
    """Other files that the results depend on."""
